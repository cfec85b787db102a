#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

namespace YarvoQt
{
    /// A file format as the save dialogs show it: a display name and an extension with its dot.
    struct FileFormatEntry
    {
        QString name;
        QString extension;
    };

    /// "name (*extension)": what a dialog shows and hands back.
    QString fileFormatNameFilter(const FileFormatEntry &entry);

    /// Throws Yarvo::Exceptions::Logic unless the path's suffix is the entry's extension, ignoring case.
    void checkFileExtensionMatchesFormat(const QString &path, const FileFormatEntry &entry);

    [[noreturn]] void throwNoFileFormatWithNameFilter(const QString &nameFilter);

    /// The first entry whose name filter is exactly `nameFilter`; throws std::runtime_error if none is.
    template<typename Entry>
    const Entry &findFileFormatByNameFilter(const QString &nameFilter, const std::vector<Entry> &formats)
    {
        for(const Entry &entry : formats)
        {
            if(fileFormatNameFilter(entry) == nameFilter)
            {
                return entry;
            }
        }
        throwNoFileFormatWithNameFilter(nameFilter);
    }
} // namespace YarvoQt
