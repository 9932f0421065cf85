/*
 * Defines what the consent flow needs from a way of asking: a start, a check whether the first
 * form is due, and the two ways of showing it. The storage and the manager are shared with the
 * derived providers, which write the answer to the first and then report through the second.
 */
#pragma once

#include <string>

#include "consent/gdpr_manager.h"
#include "consent/notice.h"
#include "engine/platform/platform.h"

namespace Tarnic::GDPR {

/// One way of asking for consent. A form's task completes once the provider has stored the answer and handed it to
/// `GDPRManager::SendUserConsent`.
class AGdprProvider : public Owner {
 public:
  AGdprProvider(Ref<ConsentStorage> consentStorage, Ref<GDPRManager> gdprManager)
      : _consentStorage(std::move(consentStorage)), _gdprManager(std::move(gdprManager)) {}

  [[nodiscard]] virtual std::string ProviderName() const = 0;
  [[nodiscard]] virtual std::string NoticeVersion() const = 0;
  virtual void SetNoticeVersion(std::string version) = 0;
  [[nodiscard]] const std::string& NoticeId() const { return _noticeId; }
  void SetNoticeId(std::string id) { _noticeId = std::move(id); }
  // Put together afresh on every call, so a notice taken before the provider has set its id or
  // version keeps the earlier values.
  [[nodiscard]] Notice GetNotice() const { return {ProviderName(), NoticeId(), NoticeVersion()}; }
  [[nodiscard]] virtual ConsentStorage::ConsentModeType ConsentMode() const = 0;

  virtual Task<bool> Init() = 0;
  virtual Task<> ShowFirstOpenPopup() = 0;
  virtual Task<> ShowPopup(std::string location) = 0;
  virtual Task<bool> NeedsFirstPopup() = 0;
  [[nodiscard]] virtual bool IsPortrait() const { return GetPlatform().Screen().IsPortrait(); }

 protected:
  Ref<ConsentStorage> _consentStorage;
  Ref<GDPRManager> _gdprManager;

 private:
  // Empty until the derived provider calls SetNoticeId.
  std::string _noticeId;
};

}  // namespace Tarnic::GDPR
