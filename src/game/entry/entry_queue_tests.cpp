/*
 * Shows the entry queue's state on three lane views and adds up the ticket money. The progress
 * bars are polled every frame, while the counts and the money change only on bus events. It reads
 * the queue but adds no waiters itself.
 */
#include "game/entry/entry_queue_tests.h"

#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "framework/events/event_dispatcher.h"
#include "game/economy/currency_controller.h"
#include "game/entry/entry_queue.h"

namespace Vantoly {

EntryQueueTests::EntryQueueTests(Ref<EntryQueue> entryQueue, Ref<Label> moneyText, LaneViews lanes)
    : _entryQueue(std::move(entryQueue)), _moneyText(std::move(moneyText)), _lanes(std::move(lanes)) {}

void EntryQueueTests::OnStart() {
  // Calling this again elsewhere does no harm to the queue's listeners, which are added once.
  _entryQueue->Init();
  EventDispatcher::Listen<int>(this, EntryQueue::ON_CUSTOMER_ENTER_THE_PARK_NOTIFICATION,
                               [this](int lane) { OnAdmission(lane); });
  EventDispatcher::Listen<int>(this, EntryQueue::ON_CUSTOMER_ENTER_IN_LANE_NOTIFICATION,
                               [this](int lane) { RefreshCount(lane); });
}

void EntryQueueTests::Update() {
  for (int lane = 0; lane < std::ssize(_lanes); ++lane) {
    // A lane that is not open answers 0, so its bars stay empty.
    _lanes[lane].arrival->SetFillAmount(_entryQueue->GetWaiterArrivalPercentageOnLane(lane));
    _lanes[lane].admission->SetFillAmount(_entryQueue->GetWaiterTimeToEnterPercentageOnLane(lane));
  }
}

void EntryQueueTests::OnAdmission(int lane) {
  // Without a currency controller the total stays as it is, but the label and the count are still
  // refreshed.
  if (const Ref<CurrencyController> currency = CurrencyController::Instance())
    _money += currency->GetCurrentTicketCost();
  _moneyText->SetText("$" + _money.ToString());
  RefreshCount(lane);
}

void EntryQueueTests::RefreshCount(int lane) const {
  // Keeps the index inside the three views. Any other id shows lane 2's count on the third view:
  // id 5 reads lane 2, not lane 5.
  if (lane != 0 && lane != 1) lane = 2;
  _lanes[lane].count->SetText(std::to_string(_entryQueue->GetWaitersCountOnLane(lane)));
}

}  // namespace Vantoly
