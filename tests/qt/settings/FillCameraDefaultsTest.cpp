/*
 * Tests fillCameraDefaults, which gives each unset node of an SDK settings value the camera's
 * default and leaves set nodes alone. A recursive helper walks the SDK tree at compile time,
 * including every acquisition, to check that no leaf is left empty. Cameras come from a
 * simulated-camera fixture in which failures can be switched on per serial, which shows whether
 * the camera is queried. For 2D settings, a flag chooses between model defaults and the camera's
 * own defaults. The model-default path needs at least one acquisition.
 */
#include "qt/settings/CameraQueries.h"
#include "qt/settings/FillCameraDefaults.h"

#include "sdk/common/Exception.h"
#include "tests/qt/settings/SimulatedCameras.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace
{
    using namespace YarvoQt::Settings;
    using namespace std::chrono_literals;
    using Yarvo::Detail::SettingsTree::forEachMember;
    using Yarvo::Detail::SettingsTree::isLeaf;
    using Yarvo::Detail::SettingsTree::isList;
    using S = Yarvo::Settings;
    using S2 = Yarvo::Settings2D;

    // True only when every leaf below the group holds a value. Lists are checked element by
    // element and groups recursively; an empty list adds no condition.
    template<typename Group>
    bool everyNodeSet(const Group &group)
    {
        bool set = true;
        // The branch is picked per member type at compile time, so calls such as hasValue or
        // value() are only instantiated for the kinds that have them.
        forEachMember(group, [&set](const auto &member) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr(isLeaf<Member>)
            {
                set = set && member.hasValue();
            }
            else if constexpr(isList<Member>)
            {
                for(const auto &element : member.value())
                {
                    set = set && everyNodeSet(element);
                }
            }
            else
            {
                set = set && everyNodeSet(member);
            }
        });
        return set;
    }

    using FillCameraDefaultsTest = YarvoTest::SimulatedCamerasTest;

    TEST_F(FillCameraDefaultsTest, setsEveryUnsetNodeToTheCamerasDefaultAndKeepsTheOthers)
    {
        S settings;
        settings.acquisitions().emplaceBack({});
        // The second acquisition carries a set gain that the fill must keep.
        settings.acquisitions().emplaceBack(S::Acquisition{}.set(S::Acquisition::Gain{ 4.0 }));
        settings.set(S::RegionOfInterest::Box::Extents{ Yarvo::Range<double>{ -10, 100 } });
        settings.set(S::Processing::Color::Gamma{ 0.5 });

        fillCameraDefaults(settings, gamma());
        EXPECT_TRUE(everyNodeSet(settings)) << settings.toString();
        EXPECT_EQ(settings.get<S::Processing::Color::Gamma>().value(), 0.5);
        EXPECT_EQ(settings.acquisitions().at(1).get<S::Acquisition::Gain>().value(), 4.0);
        EXPECT_EQ(settings.acquisitions().at(0).get<S::Acquisition::Gain>(), defaultValue<S::Acquisition::Gain>(gamma()));
        // Aperture was unset in that acquisition, so it gets the camera default even though the
        // acquisition's gain was set.
        EXPECT_EQ(settings.acquisitions().at(1).get<S::Acquisition::Aperture>().value(), 4.0) << "the Gamma default";
        EXPECT_EQ(settings.get<S::Processing::Color::Balance::Blue>().value(), 1.55);
        EXPECT_EQ(settings.get<S::RegionOfInterest::Box::PointO>(), defaultValue<S::RegionOfInterest::Box::PointO>(gamma()));
    }

    TEST_F(FillCameraDefaultsTest, asksTheCameraOnlyForUnsetNodes)
    {
        S full = cameraDefaults(alpha());
        S2 full2D = cameraDefaults2D(alpha());
        // From here on, asking the simulated alpha camera for information fails, so the fills
        // below succeed only if they ask nothing.
        YarvoSim::setFailures(alphaSerial, YarvoSim::failInfo);

        const S before = full;
        EXPECT_NO_THROW(fillCameraDefaults(full, alpha()));
        // A value with every node set comes back unchanged.
        EXPECT_EQ(full, before);
        EXPECT_NO_THROW(fillCameraDefaults(full2D, alpha(), true));

        // The new empty acquisition has unset leaves, so this fill must query the failing camera.
        full.acquisitions().emplaceBack({});
        EXPECT_ANY_THROW(fillCameraDefaults(full, alpha())) << "the failing camera is asked for the new acquisition";
    }

    TEST_F(FillCameraDefaultsTest, prefersThe2DModelDefaultsWhereAsked)
    {
        S2 settings;
        settings.acquisitions().emplaceBack(S2::Acquisition{}.set(S2::Acquisition::Gain{ 5.0 }));
        fillCameraDefaults(settings, alpha(), true);
        const auto &acquisition = settings.acquisitions().at(0);
        EXPECT_EQ(acquisition.get<S2::Acquisition::Gain>().value(), 5.0);
        // Brightness 0 and exposure 20000 µs come from the 2D model defaults. The camera-only fill
        // below gives brightness 1.0 and gain 2.0 instead.
        EXPECT_EQ(acquisition.get<S2::Acquisition::Brightness>().value(), 0.0);
        EXPECT_EQ(acquisition.get<S2::Acquisition::ExposureTime>().value(), 20000us);
        EXPECT_EQ(acquisition.get<S2::Acquisition::Aperture>().value(), 4.0) << "the camera's 2D default";
        EXPECT_EQ(settings.get<S2::Processing::Color::Gamma>().value(), 1.0);
        EXPECT_TRUE(everyNodeSet(settings));

        S2 cameraOnly;
        cameraOnly.acquisitions().emplaceBack({});
        // With false, the model defaults are skipped and every value comes from the camera.
        fillCameraDefaults(cameraOnly, alpha(), false);
        EXPECT_EQ(cameraOnly.acquisitions().at(0).get<S2::Acquisition::Brightness>().value(), 1.0);
        EXPECT_EQ(cameraOnly.acquisitions().at(0).get<S2::Acquisition::Gain>().value(), 2.0);
    }

    TEST_F(FillCameraDefaultsTest, modelDefaultsNeedAnAcquisition)
    {
        S2 settings;
        settings.set(S2::Processing::Color::Gamma{ 0.75 });
        try
        {
            // The model-default path looks up the Acquisition/Brightness node, which a value
            // without acquisitions lacks. The error text embeds the settings text and ends with a
            // period.
            fillCameraDefaults(settings, alpha(), true);
            FAIL() << "a value without acquisitions was filled";
        }
        catch(const Yarvo::Exceptions::Logic &e)
        {
            const std::string text = e.what();
            // rfind with start position 0 only matches at the front, so this checks for a prefix.
            EXPECT_EQ(text.rfind("Internal error: Did not find node 'Acquisition/Brightness' in settings: \n", 0), 0U) << text;
            EXPECT_NE(text.find(settings.toString()), std::string::npos);
            EXPECT_EQ(text.back(), '.');
        }
        // Without model defaults no acquisition is needed, and the gamma that was set survives.
        EXPECT_NO_THROW(fillCameraDefaults(settings, alpha(), false));
        EXPECT_EQ(settings.get<S2::Processing::Color::Gamma>().value(), 0.75);
    }
} // namespace
