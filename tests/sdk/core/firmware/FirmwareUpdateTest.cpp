/*
 * Drives Yarvo::Firmware::update on simulated cameras and checks its progress reports, the camera
 * status and the firmware version. The fixture makes simulated stages instant. On teardown it
 * restores a 150 ms stage duration and clears any failure scripted for FW-1. The callback receives
 * a percentage and a stage name, and the tests record both along with the camera's status at the
 * moment of each report.
 */
#include <Yarvo/Firmware.h>
#include <YarvoSim/Firmware.h>

#include "sdk/datamodel/CameraInfo.h"
#include "sdk/datamodel/CameraState.h"
#include "tests/sdk/core/support/OneCameraWorld.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using Report = std::pair<double, std::string>;

    class FirmwareUpdate : public YarvoTest::OneCameraWorld
    {
    protected:
        FirmwareUpdate()
        {
            YarvoSim::setFirmwareUpdateStageDuration(0ms);
        }

        ~FirmwareUpdate() override
        {
            YarvoSim::setFirmwareUpdateStageDuration(150ms);
            YarvoSim::setFirmwareUpdateFailure("FW-1", std::nullopt);
        }

        static std::string statusOf(const Yarvo::Camera &camera)
        {
            // Reads the Status entry of the camera state as text.
            return camera.state().getString("Status");
        }

        static std::string firmwareOf(const Yarvo::Camera &camera)
        {
            return camera.info().get<Yarvo::CameraInfo::FirmwareVersion>().value();
        }
    };
} // namespace

TEST_F(FirmwareUpdate, ReportsStagesInOrderOnTheCallingThreadAndLeavesTheCameraUpdated)
{
    Yarvo::Camera camera =
        useCamera(YarvoTest::smallCamera("yarvoGammaM", "FW-1", YarvoSim::Status::firmwareUpdateRequired));
    std::vector<Report> reports;
    std::vector<std::string> statuses;
    const auto caller = std::this_thread::get_id();
    // The callback must run on the caller's thread; each call records the report and the status
    // seen at that moment.
    Yarvo::Firmware::update(camera, [&](double percentage, const std::string &stage) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        reports.emplace_back(percentage, stage);
        statuses.push_back(statusOf(camera));
    });

    // Six reports in a fixed order; the upload stage is reported twice, at 10 and 40.
    const std::vector<Report> expected{ { 0., "Preparing update" },    { 10., "Uploading firmware" },
                                        { 40., "Uploading firmware" }, { 70., "Installing firmware" },
                                        { 90., "Rebooting camera" },   { 100., "Update complete" } };
    EXPECT_EQ(reports, expected);
    // The status must stay updatingFirmware while the reports arrive.
    EXPECT_EQ(statuses, std::vector<std::string>(expected.size(), "updatingFirmware"));
    // After update returns, the camera must be available rather than connected and show the new
    // firmware; connecting must then work.
    EXPECT_EQ(statusOf(camera), "available");
    EXPECT_EQ(firmwareOf(camera), "2.11.0");
    camera.connect();
    EXPECT_EQ(statusOf(camera), "connected");
}

TEST_F(FirmwareUpdate, AScriptedFailureThrowsAfterTheEarlierStagesAndKeepsTheOldFirmware)
{
    const Yarvo::Camera camera =
        useCamera(YarvoTest::smallCamera("yarvoGammaM", "FW-1", YarvoSim::Status::firmwareUpdateRequired));
    // The failure is scripted at 50, between the 40 and 70 reports: 0, 10 and 40 arrive, and the
    // stage at 70 is the one the error names and is never reported.
    YarvoSim::setFirmwareUpdateFailure("FW-1", 50.);
    std::vector<double> percentages;
    try
    {
        Yarvo::Firmware::update(camera, [&](double percentage, const std::string &) { percentages.push_back(percentage); });
        FAIL() << "nothing thrown";
    }
    catch(const std::exception &e)
    {
        EXPECT_STREQ(e.what(), "Failed to update the firmware of camera FW-1: the camera did not accept the firmware at 70%");
    }
    EXPECT_EQ(percentages, (std::vector<double>{ 0., 10., 40. }));
    // A failed update leaves the status and the old firmware version as they were.
    EXPECT_EQ(statusOf(camera), "firmwareUpdateRequired");
    EXPECT_EQ(firmwareOf(camera), "2.9.1");
}

TEST_F(FirmwareUpdate, RefusesCamerasThatCannotBeUpdatedNow)
{
    struct Case
    {
        YarvoSim::Status status;
        bool connect;
        const char *text;
    };
    // Busy, inaccessible and already connected cameras must each be refused with a reason naming
    // that state.
    const Case cases[] = {
        { YarvoSim::Status::busy, false, "Failed to update the firmware of camera FW-2: the camera is busy" },
        { YarvoSim::Status::inaccessible, false, "Failed to update the firmware of camera FW-2: the camera is inaccessible" },
        { YarvoSim::Status::available, true, "Failed to update the firmware of camera FW-2: the camera is connected" },
    };
    for(const Case &c : cases)
    {
        SCOPED_TRACE(c.text);
        Yarvo::Camera camera = useCamera(YarvoTest::smallCamera("yarvoBeta", "FW-2", c.status));
        if(c.connect)
        {
            camera.connect();
        }
        bool reported = false;
        try
        {
            Yarvo::Firmware::update(camera, [&](double, const std::string &) { reported = true; });
            ADD_FAILURE() << "nothing thrown";
        }
        catch(const std::exception &e)
        {
            EXPECT_STREQ(e.what(), c.text);
        }
        // The refusal must come before any progress report.
        EXPECT_FALSE(reported);
    }
}
