/*
 * Checks the consent flow in the order an app goes through it: update the consent information,
 * load a form, show it, and read the status afterwards. The settings play the server's part, and a
 * change to the status or form availability reaches the consent object through an update. Answers
 * arrive as the engine is advanced, and the network's records keep the attempts together with
 * their errors.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "kits/adnet/ad_network.h"

using namespace adnet;
using engine::Ref;

namespace {

struct ConsentTest : ::testing::Test {
  engine::Engine engine;
  AdNetwork& net = engine.Get<AdNetwork>();
  ConsentInformation& consent = net.Consent();

  // The outer optional says whether the callback ran, the inner one carries its error. An empty
  // outer value means no answer, while an engaged one holding nothing means success.
  std::optional<std::optional<std::string>> Update(bool underAge = false) {
    std::optional<std::optional<std::string>> answer;
    consent.Update({underAge}, [&](std::optional<std::string> e) { answer = e; });
    // The update takes the load latency, so the wait follows that setting, with 0.05 s to spare.
    engine.Advance(net.settings.loadLatency + 0.05f);
    return answer;
  }
  // The callback writes to locals by reference, so the answer has to arrive before this returns;
  // the check on the flag guards that. The error is overwritten by each answer, so a success
  // clears an earlier one.
  Ref<ConsentForm> LoadForm(std::optional<std::string>* error = nullptr) {
    Ref<ConsentForm> form;
    bool answered = false;
    consent.LoadForm([&](Ref<ConsentForm> f, std::optional<std::string> e) {
      answered = true;
      form = f;
      if (error) *error = e;
    });
    engine.Advance(net.settings.loadLatency + 0.05f);
    EXPECT_TRUE(answered);
    return form;
  }
};

TEST_F(ConsentTest, AnUpdateReportsTheRegionsStatus) {
  const ConsentStatus statuses[] = {ConsentStatus::Unknown, ConsentStatus::NotRequired,
                                    ConsentStatus::Required, ConsentStatus::Obtained};
  for (ConsentStatus s : statuses) {
    SCOPED_TRACE(ConsentStatusName(s));
    // Forgets the status of the previous round. The setting alone does not change what the consent
    // object reports until Update has been answered.
    consent.Reset();
    net.settings.consentStatus = s;
    EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Unknown);
    auto answer = Update();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
    EXPECT_EQ(consent.GetConsentStatus(), s);
    // Availability has its own setting and holds for all four statuses, even when consent is not
    // required.
    EXPECT_TRUE(consent.IsConsentFormAvailable());
  }
  // Pins the number as well as the name, for code that handles the status as an integer.
  EXPECT_EQ(static_cast<int>(ConsentStatus::Required), 2);
}

TEST_F(ConsentTest, UpdatesAreRecordedWithTheirUnderAgeFlagAndError) {
  Update(true);
  net.settings.consentUpdateError = "Consent server unavailable";
  auto answer = Update(false);
  ASSERT_TRUE(answer && *answer);
  EXPECT_EQ(**answer, "Consent server unavailable");
  const auto& rec = net.records().consentUpdates;
  ASSERT_EQ(rec.size(), 2u);
  EXPECT_TRUE(rec[0].tagForUnderAgeOfConsent);
  EXPECT_EQ(rec[0].error, "");
  EXPECT_FALSE(rec[1].tagForUnderAgeOfConsent);
  EXPECT_EQ(rec[1].error, "Consent server unavailable");
}

TEST_F(ConsentTest, WithoutNetworkTheUpdateFails) {
  engine.Get<engine::Device>().profile.network = engine::NetworkReachability::NotReachable;
  auto answer = Update();
  ASSERT_TRUE(answer && *answer);
  // A failed update leaves the status as it was, here still unknown.
  EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Unknown);
}

TEST_F(ConsentTest, AFormLoadsOnlyWhenAvailable) {
  std::optional<std::string> error;
  EXPECT_FALSE(LoadForm(&error));  // no update yet
  EXPECT_TRUE(error);
  net.settings.consentFormAvailable = false;
  // The new setting takes effect through this update, as availability is refreshed here and not
  // read live.
  Update();
  EXPECT_FALSE(consent.IsConsentFormAvailable());
  EXPECT_FALSE(LoadForm(&error));
  net.settings.consentFormAvailable = true;
  Update();
  EXPECT_TRUE(LoadForm(&error));
  EXPECT_FALSE(error);
  net.settings.formLoadError = "Form failed";
  EXPECT_FALSE(LoadForm(&error));
  EXPECT_EQ(error, "Form failed");
  // Failed loads are recorded too. Of the four, index 2 is the one that succeeded.
  EXPECT_EQ(net.records().formLoads.size(), 4u);
  EXPECT_EQ(net.records().formLoads[2].error, "");
}

TEST_F(ConsentTest, AShownFormIsAnsweredAfterItsTimeAndConsentIsObtained) {
  net.settings.consentStatus = ConsentStatus::Required;
  // The form is up for 2 s: unanswered at 1.5 s, dismissed by 2.1 s.
  net.settings.formSeconds = 2;
  Update();
  Ref<ConsentForm> form = LoadForm();
  ASSERT_TRUE(form);
  std::optional<std::optional<std::string>> dismissed;
  form->Show([&](std::optional<std::string> e) { dismissed = e; });
  EXPECT_TRUE(net.ConsentFormShowing());
  engine.Advance(1.5f);
  EXPECT_FALSE(dismissed);
  engine.Advance(0.6f);
  ASSERT_TRUE(dismissed);
  EXPECT_FALSE(*dismissed);
  EXPECT_FALSE(net.ConsentFormShowing());
  EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Obtained);
  // A form is good for one showing, and consent once obtained stays so.
  form->Show([&](std::optional<std::string> e) { dismissed = e; });
  engine.Step();
  // The first showing left the outer optional engaged with no error, so an error here can only
  // come from the second Show.
  ASSERT_TRUE(*dismissed);
  // The setting still says Required, yet the update must not take back consent already obtained.
  Update();
  EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Obtained);
  ASSERT_EQ(net.records().formShows.size(), 2u);
  EXPECT_EQ(net.records().formShows[0].error, "");
  EXPECT_NE(net.records().formShows[1].error, "");
}

TEST_F(ConsentTest, AFormShowErrorReachesTheCallback) {
  Update();
  Ref<ConsentForm> form = LoadForm();
  // Set after the form has loaded, so it is the showing that fails; the error then comes within a
  // step, without the form's time on screen.
  net.settings.formShowError = "Cannot present";
  std::optional<std::optional<std::string>> dismissed;
  form->Show([&](std::optional<std::string> e) { dismissed = e; });
  engine.Step();
  ASSERT_TRUE(dismissed && *dismissed);
  EXPECT_EQ(**dismissed, "Cannot present");
  EXPECT_FALSE(net.ConsentFormShowing());
}

}  // namespace
