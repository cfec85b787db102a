/*
 * Converts between frame files and shared FrameData. Loading reads the file's contents, checks the
 * camera-info texts, parses the optional settings YAML and wraps any failure in an IO error that
 * names the path. Saving goes the other way and produces settings YAML only when the frame holds
 * settings.
 */
#include "sdk/core/src/FrameFile.h"

#include "sdk/common/Exception.h"

#include "sdk/core/src/files/Ydf.h"
#include "sdk/core/src/settings/SettingsYaml.h"
#include "sdk/core/src/RecordTexts.h"

namespace Yarvo::Detail
{
    std::shared_ptr<const FrameData> frameFromContents(YdfContents contents)
    {
        // A damaged file must not give a frame whose records cannot be read later.
        checkCameraInfoTexts(contents.cameraInfo);
        // Stays empty when the file carries no settings YAML.
        std::optional<Settings> settings;
        if(contents.settingsYaml)
        {
            settings = settingsFromYaml<Settings>(*contents.settingsYaml);
        }
        return std::make_shared<const FrameData>(
            FrameData{ std::move(contents.pointCloud), std::move(settings), contents.info, std::move(contents.cameraInfo) });
    }

    std::shared_ptr<const FrameData> loadFrameFile(const std::string &path)
    {
        // This call is outside the try, so errors from reading the file itself are not wrapped
        // with the path message below.
        YdfContents contents = readYdf(path);
        try
        {
            return frameFromContents(std::move(contents));
        }
        catch(const std::exception &)
        {
            // std::throw_with_nested keeps the caught exception nested inside the IO error, so
            // handlers can still reach the original cause.
            std::throw_with_nested(Exceptions::IO{ "Failed loading frame file '" + path + "'" });
        }
    }

    void saveFrameFile(const std::string &path, const FrameData &frame)
    {
        // When the frame has no settings this stays nullopt, and writeYdf receives no YAML.
        std::optional<std::string> settingsYaml;
        if(frame.settings)
        {
            settingsYaml = settingsToYaml(*frame.settings);
        }
        writeYdf(path, YdfContents{ frame.pointCloud, frame.info, frame.cameraInfo, std::move(settingsYaml) });
    }
} // namespace Yarvo::Detail
