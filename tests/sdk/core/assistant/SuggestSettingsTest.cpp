/*
 * Runs the capture assistant against simulated cameras from the OneCameraWorld fixture. For each
 * model, budget and mains frequency it checks how many acquisitions suggestSettings proposes and
 * that every exposure is a whole multiple of the case's period. It also checks that each
 * acquisition value lies inside the camera's valid range and that the settings capture a non-empty
 * cloud. The fixture sets the simulated suggestion delay to zero and restores it afterwards, so a
 * test that needs a delay sets its own after construction.
 */
#include <Yarvo/CaptureAssistant.h>
#include <Yarvo/Limits.h>
#include <YarvoSim/CaptureAssistant.h>

#include "sdk/datamodel/CameraInfo.h"
#include "tests/sdk/core/support/OneCameraWorld.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace
{
    using namespace std::chrono_literals;
    using Parameters = Yarvo::CaptureAssistant::SuggestSettingsParameters;
    using Frequency = Parameters::AmbientLightFrequency::ValueType;
    using Acquisition = Yarvo::Settings::Acquisition;
    using Yarvo::Detail::TypeTraits::TypeIdentity;

    class SuggestSettings : public YarvoTest::OneCameraWorld
    {
    protected:
        SuggestSettings()
        {
            // Zero delay keeps the many cases below fast.
            YarvoSim::setSuggestSettingsDuration(0ms);
        }

        ~SuggestSettings() override
        {
            // Puts back 300 ms so later tests in the process see that delay rather than this
            // fixture's zero.
            YarvoSim::setSuggestSettingsDuration(300ms);
        }

        static Parameters parameters(std::chrono::milliseconds budget, Frequency frequency)
        {
            return Parameters{ Parameters::MaxCaptureTime{ budget }, Parameters::AmbientLightFrequency{ frequency } };
        }
    };
} // namespace

TEST_F(SuggestSettings, FitsOneToThreeAcquisitionsIntoTheBudgetInWholeMainsPeriodsInsideTheLimits)
{
    struct Case
    {
        const char *model;
        long budget;
        Frequency frequency;
        std::size_t acquisitions;
        long period;
    };
    // A period of 1 for Frequency::none makes the multiple check pass for any exposure count.
    const Case cases[] = {
        { "yarvoAlphaMedium", 200, Frequency::hz50, 1, 10000 }, { "yarvoAlphaMedium", 600, Frequency::hz50, 2, 10000 },
        { "yarvoAlphaMedium", 1200, Frequency::hz60, 3, 8333 }, { "yarvoBeta", 200, Frequency::hz60, 1, 8333 },
        { "yarvoGammaM", 10000, Frequency::none, 3, 1 },         { "yarvoGammaS", 500, Frequency::none, 2, 1 },
    };
    for(const Case &c : cases)
    {
        SCOPED_TRACE(std::string{ c.model } + " " + std::to_string(c.budget));
        Yarvo::Camera camera = useCamera(YarvoTest::smallCamera(c.model, "ASSIST-1"));
        camera.connect();
        const Yarvo::CameraInfo info = camera.info();
        const Yarvo::Settings settings =
            Yarvo::CaptureAssistant::suggestSettings(camera, parameters(std::chrono::milliseconds{ c.budget }, c.frequency));
        ASSERT_EQ(settings.acquisitions().size(), c.acquisitions);
        for(const Acquisition &acquisition : settings.acquisitions().value())
        {
            const auto exposure = acquisition.get<Acquisition::ExposureTime>().value();
            // The remainder is taken on the raw count of the exposure duration against the case's
            // period.
            EXPECT_EQ(exposure.count() % c.period, 0);
            EXPECT_TRUE(Yarvo::Detail::validRange(TypeIdentity<Acquisition::ExposureTime>{}, info).isInRange(exposure));
            EXPECT_TRUE(Yarvo::Detail::validRange(TypeIdentity<Acquisition::Brightness>{}, info)
                            .isInRange(acquisition.get<Acquisition::Brightness>().value()));
            EXPECT_TRUE(Yarvo::Detail::validRange(TypeIdentity<Acquisition::Aperture>{}, info)
                            .isInRange(acquisition.get<Acquisition::Aperture>().value()));
            EXPECT_TRUE(Yarvo::Detail::validRange(TypeIdentity<Acquisition::Gain>{}, info)
                            .isInRange(acquisition.get<Acquisition::Gain>().value()));
        }
        // Capturing with the suggested settings shows that the simulated camera accepts them.
        const Yarvo::Frame frame = camera.capture(settings);
        EXPECT_FALSE(frame.pointCloud().isEmpty());
    }
}

TEST_F(SuggestSettings, RefusesACameraThatIsNotConnected)
{
    // The camera is never connected, so suggestSettings must refuse with its serial number in the
    // message.
    const Yarvo::Camera camera = useCamera(YarvoTest::smallCamera("yarvoBeta", "ASSIST-2"));
    try
    {
        Yarvo::CaptureAssistant::suggestSettings(camera, parameters(1000ms, Frequency::none));
        FAIL() << "nothing thrown";
    }
    catch(const std::exception &e)
    {
        EXPECT_STREQ(e.what(), "Failed to suggest settings for camera ASSIST-2: the camera is not connected");
    }
}

TEST_F(SuggestSettings, TakesTheScriptedTime)
{
    Yarvo::Camera camera = useCamera(YarvoTest::smallCamera("yarvoBeta", "ASSIST-3"));
    camera.connect();
    // Set after the fixture's zero, so this call alone is scripted to take 120 ms.
    YarvoSim::setSuggestSettingsDuration(120ms);
    // steady_clock is monotonic, so a change to the wall clock cannot shorten the measured time.
    const auto start = std::chrono::steady_clock::now();
    Yarvo::CaptureAssistant::suggestSettings(camera, parameters(1000ms, Frequency::none));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 120ms);
}
