#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/economy/money.h"

namespace Engine {
class Label;
class UiImage;
}  // namespace Engine

namespace Vantoly {

class EntryQueue;

/// A diagnostic view of the cashiers, for a scene that holds the entry queue alone.
class EntryQueueTests final : public Component {
 public:
  struct LaneView {
    Ref<Label> count;
    Ref<UiImage> arrival;
    Ref<UiImage> admission;
  };
  using LaneViews = std::array<LaneView, 3>;

  EntryQueueTests(Ref<EntryQueue> entryQueue, Ref<Label> moneyText, LaneViews lanes);

 private:
  void OnStart() override;
  void Update() override;

  void OnAdmission(int lane);
  void RefreshCount(int lane) const;

  Ref<EntryQueue> _entryQueue;
  Ref<Label> _moneyText;
  LaneViews _lanes;
  Money _money;
};

}  // namespace Vantoly
