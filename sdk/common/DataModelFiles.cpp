/*
 * Picks a document format from a file name and writes an already built document into a file;
 * saveToFile builds the whole document first, then calls writeDocumentFile, and nests whatever it
 * throws.
 */
#include "sdk/common/DataModelFiles.h"

#include "sdk/common/FileSystem.h"

#include <boost/filesystem/path.hpp>

namespace Yarvo::DataModel
{
    FileFormat fileFormatFromExtension(const std::string &fileName)
    {
        const std::string extension = Yarvo::Detail::lowerCaseExtension(fileName);
        // Compared after lower-casing, so "Setup.YAML" also gives yaml.
        if(extension == ".yml" || extension == ".yaml")
        {
            return FileFormat::yaml;
        }
        if(extension == ".bin")
        {
            return FileFormat::binary;
        }
        // No extension, or any other one, is refused rather than guessed.
        throw Exceptions::ArgumentInvalid{ "Unknown file type",
                                           Yarvo::Detail::ArgumentContext{ Yarvo::Detail::argumentName("fileName"),
                                                                           boost::filesystem::path{ fileName } } };
    }

    namespace Detail
    {
        void writeDocumentFile(const std::string &fileName, const std::string &document, FileFormat format)
        {
            // Checked before the stream opens with truncation, so a folder or device is refused
            // untouched.
            Yarvo::Detail::requireRegularFileOrNothing(fileName);
            std::ofstream stream{ fileName, std::ios::out | std::ios::trunc | fileMode(format) };
            stream.write(document.data(), static_cast<std::streamsize>(document.size()));
            // Closed explicitly so that a failure to flush on closing still sets fail and is
            // reported.
            stream.close();
            if(stream.fail())
            {
                throw Exceptions::IO{ format == FileFormat::binary ? binaryWriteFailure : yamlWriteFailure };
            }
        }

        void throwFormatNotForStreams()
        {
            throw Exceptions::Logic{ "FileFormat::fromFileExtension is not applicable to this overload. Call the one "
                                     "that takes a file name or specify another FileFormat value." };
        }
    } // namespace Detail
} // namespace Yarvo::DataModel
