#pragma once

#include "qt/frames/FileFormatEntry.h"

#include <Yarvo/FileFormat.h>
#include <Yarvo/Frame.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace YarvoQt
{
    /// One format a 3D frame can be written in.
    struct SaveFrameFileFormat : FileFormatEntry
    {
        /// True for the frame's own file: listed for saving (not export), and saving with it
        /// makes the file the frame's file.
        bool save = false;
        /// Writes the frame through the SDK to a path in the local 8-bit encoding.
        std::function<void(const std::string &path, const Yarvo::Frame &frame)> saver;
    };

    /// The name and extension of each SDK file-format type.
    template<typename Format>
    struct SdkFileFormatTraits;

    template<>
    struct SdkFileFormatTraits<Yarvo::FileFormat::YDF>
    {
        static constexpr const char *name = "Yarvo Data File";
        static constexpr const char *extension = ".ydf";
        static constexpr bool save = true;
    };

    template<>
    struct SdkFileFormatTraits<Yarvo::FileFormat::PLY>
    {
        static constexpr const char *name = "PLY File";
        static constexpr const char *extension = ".ply";
        static constexpr bool save = false;
    };

    template<>
    struct SdkFileFormatTraits<Yarvo::FileFormat::XYZ>
    {
        static constexpr const char *name = "ASCII Points File";
        static constexpr const char *extension = ".xyz";
        static constexpr bool save = false;
    };

    template<>
    struct SdkFileFormatTraits<Yarvo::FileFormat::PCD>
    {
        static constexpr const char *name = "Point Cloud Data File";
        static constexpr const char *extension = ".pcd";
        static constexpr bool save = false;
    };

    /// An entry for the SDK format type, named "name - subName" when a sub-name is given; the
    /// format is built from the path followed by `arguments`.
    template<typename Format, typename... Arguments>
    SaveFrameFileFormat makeSaveFrameFileFormat(const std::optional<QString> &subName, Arguments... arguments)
    {
        using Traits = SdkFileFormatTraits<Format>;
        SaveFrameFileFormat format;
        format.name = QString{ Traits::name } + (subName ? " - " + *subName : QString{});
        format.extension = Traits::extension;
        format.save = Traits::save;
        format.saver = [arguments...](const std::string &path, const Yarvo::Frame &frame) {
            YARVO1078::save(frame, Format{ path, arguments... });
        };
        return format;
    }

    /// The five formats of a 3D frame: its own file first, then the four exports.
    std::vector<SaveFrameFileFormat> makeSaveFrameFileFormats();
} // namespace YarvoQt
