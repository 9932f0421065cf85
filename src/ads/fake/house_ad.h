#pragma once

#include "engine/scene/scene_object.h"

// The fake provider's views: the park advertises itself, and says that it stands in for a real ad.

namespace Tarnic::Ads {

void BuildFullScreenHouseAd(Engine::SceneObject& root);
void BuildBannerHouseAd(Engine::SceneObject& root);

}  // namespace Tarnic::Ads
