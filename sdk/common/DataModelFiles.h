#pragma once

#include "sdk/common/DataModelBinary.h"
#include "sdk/common/DataModelUpgrade.h"
#include "sdk/common/DataModelYaml.h"
#include "sdk/common/Exception.h"
#include "sdk/common/RegularFile.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

// Saving and loading a record to and from files and streams as a YAML or binary document. The file
// forms nest every failure in one that names the file; the stream forms let it through unchanged.
namespace Yarvo::DataModel
{
    enum class FileFormat : std::int32_t
    {
        yaml = 0,
        binary = 1,
        fromFileExtension = 2,
    };

    /// ".yml" and ".yaml" are YAML and ".bin" binary, in any capitals; ArgumentInvalid otherwise.
    FileFormat fileFormatFromExtension(const std::string &fileName);

    namespace Detail
    {
        [[noreturn]] void throwFormatNotForStreams();

        /// Replaces the file's contents by the document. IO "'...' is not a regular file" for a
        /// pipe, a device or a folder; IO with the format's own stream failure when the file does
        /// not open or the document cannot be written out, also on closing.
        void writeDocumentFile(const std::string &fileName, const std::string &document, FileFormat format);

        inline std::ios::openmode fileMode(FileFormat format)
        {
            return format == FileFormat::binary ? std::ios::binary : std::ios::openmode{};
        }
    } // namespace Detail

    template<typename Record>
    void saveToStream(const Record &record, std::ostream &stream, FileFormat format)
    {
        switch(format)
        {
            case FileFormat::yaml:
                writeYamlDocument(record, stream);
                return;
            case FileFormat::binary:
                serializeBinary(record, Checksums::CRC::crc16).writeTo(stream);
                return;
            case FileFormat::fromFileExtension:
                Detail::throwFormatNotForStreams();
        }
        throw Exceptions::EnumOutOfRange{ format };
    }

    template<typename Record>
    void loadFromStream(std::istream &stream, Record &record, FileFormat format)
    {
        switch(format)
        {
            case FileFormat::yaml:
                loadYaml(stream, record);
                return;
            case FileFormat::binary:
                loadBinary(stream, record);
                return;
            case FileFormat::fromFileExtension:
                Detail::throwFormatNotForStreams();
        }
        throw Exceptions::EnumOutOfRange{ format };
    }

    /// The whole document is built before the file is opened, so a record that cannot be written
    /// leaves the file as it was. A file that does not open shows as the failure to write to it,
    /// and the file is closed before returning, so that data the system could not store is
    /// reported instead of lost.
    template<typename Record>
    void saveToFile(const Record &record, const std::string &fileName, FileFormat format)
    {
        if(format == FileFormat::fromFileExtension)
        {
            format = fileFormatFromExtension(fileName);
        }
        try
        {
            std::ostringstream document;
            saveToStream(record, document, format);
            Detail::writeDocumentFile(fileName, document.str(), format);
        }
        catch(...)
        {
            std::throw_with_nested(Exceptions::Runtime{ "Failed saving \"" + fileName + "\"" });
        }
    }

    template<typename Record>
    void loadFromFile(Record &record, const std::string &fileName, FileFormat format)
    {
        if(format == FileFormat::fromFileExtension)
        {
            format = fileFormatFromExtension(fileName);
        }
        try
        {
            const auto stream = Yarvo::Detail::openRegularFile(fileName);
            if(!stream)
            {
                throw Exceptions::IO{ "Failed to open file" };
            }
            loadFromStream(*stream, record, format);
        }
        catch(...)
        {
            std::throw_with_nested(
                Exceptions::Runtime{ fmt::format("Failed loading {} from \"{}\"", Record::name, fileName) });
        }
    }
} // namespace Yarvo::DataModel

// The persistence members of a record's root, its stream functions and the record text of the root
// and each group, defined once in the record's own unit (at global scope).
#define YARVO_DATAMODEL_DEFINE_ROOT(Namespace, Class)                                                                  \
    Namespace::Class::Class(const std::string &fileName)                                                               \
    {                                                                                                                  \
        ::Yarvo::DataModel::loadFromFile(*this, fileName, ::Yarvo::DataModel::FileFormat::yaml);                       \
    }                                                                                                                  \
    void Namespace::Class::load(const std::string &fileName)                                                           \
    {                                                                                                                  \
        ::Yarvo::DataModel::loadFromFile(*this, fileName, ::Yarvo::DataModel::FileFormat::yaml);                       \
    }                                                                                                                  \
    void Namespace::Class::save(const std::string &fileName) const                                                     \
    {                                                                                                                  \
        ::Yarvo::DataModel::saveToFile(*this, fileName, ::Yarvo::DataModel::FileFormat::yaml);                         \
    }                                                                                                                  \
    void Yarvo::Detail::save(const Namespace::Class &record, std::ostream &stream)                                     \
    {                                                                                                                  \
        ::Yarvo::DataModel::saveToStream(record, stream, ::Yarvo::DataModel::FileFormat::yaml);                        \
    }                                                                                                                  \
    void Yarvo::Detail::load(Namespace::Class &record, std::istream &stream)                                           \
    {                                                                                                                  \
        ::Yarvo::DataModel::loadYaml(stream, record);                                                                  \
    }                                                                                                                  \
    YARVO_DATAMODEL_DEFINE_GROUP(Namespace::Class)

#define YARVO_DATAMODEL_DEFINE_GROUP(Group) template class Yarvo::Detail::GroupNode<Group>
