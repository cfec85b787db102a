/*
 * Builds dialog name filters from format entries and checks a chosen path against its entry.
 */
#include "qt/frames/FileFormatEntry.h"

#include "sdk/common/Exception.h"

#include <QFileInfo>

#include <fmt/format.h>

namespace YarvoQt
{
    QString fileFormatNameFilter(const FileFormatEntry &entry)
    {
        return entry.name + " (*" + entry.extension + ")";
    }

    void checkFileExtensionMatchesFormat(const QString &path, const FileFormatEntry &entry)
    {
        // Only the text after the last dot counts, lower-cased: 'scan.PNG' gives '.png', and a
        // path without a suffix gives just '.'.
        const QString extension = ("." + QFileInfo{ path }.suffix()).toLower();
        if(extension != entry.extension.toLower())
        {
            throw Yarvo::Exceptions::Logic{ fmt::format(
                "The file extension '{}' does not match the selected file format '{}'. Please change the "
                "extension or the selected file format and try again.",
                extension.toStdString(),
                fileFormatNameFilter(entry).toStdString()) };
        }
    }

    void throwNoFileFormatWithNameFilter(const QString &nameFilter)
    {
        throw std::runtime_error{ "No file format was found with name " + nameFilter.toStdString() + "." };
    }
} // namespace YarvoQt
