#pragma once

#include "engine/scene/scene_object.h"

// The rows of the consent form's lists. Their controls are named after the row: "Switch in_app_monetisation".

namespace Tarnic::GDPR {

void BuildPurposeRow(Engine::SceneObject& root);
void BuildPartnerRow(Engine::SceneObject& root);

}  // namespace Tarnic::GDPR
