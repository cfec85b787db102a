#pragma once

#include "sdk/common/BinaryDocument.h"
#include "sdk/common/DataModelBinary.h"
#include "sdk/common/DataModelYaml.h"
#include "sdk/common/Exception.h"

#include <cstdint>
#include <istream>
#include <string>
#include <type_traits>

// Reading every schema version of a record: a document of an earlier version is read into a record
// of its own version and converted one version at a time, each step logged, up to the version
// asked for. The caller's record is written only by the last conversion, so a failure in an
// earlier version leaves it unchanged. YAML and binary documents take the same road.
namespace Yarvo::DataModel
{
    /// The record class of the schema version before Record; void for the first version. Every
    /// record class specializes it beside its earlier versions, and a unit that reads a record must
    /// see that specialization: without it the chain would not compile rather than be cut short.
    template<typename Record>
    struct PreviousSchema;

    template<typename Record>
    using PreviousSchemaOf = typename PreviousSchema<Record>::type;

    template<typename Record>
    inline constexpr bool isOldestSchema = std::is_void_v<PreviousSchemaOf<Record>>;

    /// One step of the chain; each record defines its steps in its own unit.
    template<typename Source, typename Target>
    void convertToNextVersion(const Source &source, Target &target);

    /// Produces target from a YAML or binary document of an earlier version than Target's: the step
    /// to Target's version, which runs the steps before it first. Every road into the chain, also
    /// from one step to the one before, goes through these two.
    template<typename Target>
    void upgradeYaml(const ParsedYamlDocument &document, Target &target, std::uint64_t currentVersion);
    template<typename Target>
    void upgradeBinary(const BinaryDocument &document, Target &target, std::uint64_t currentVersion);

    namespace Detail
    {
        void logUpgrade(const char *recordName, std::uint64_t fromVersion, std::uint64_t toVersion);
        void logLoading(const char *recordName);

        template<typename Record>
        void readDocumentRoot(const ParsedYamlDocument &document, Record &record)
        {
            readYamlRoot(document, record);
        }

        template<typename Record>
        void readDocumentRoot(const BinaryDocument &document, Record &record)
        {
            readBinaryRoot(document, record);
        }

        /// The upgrade member of the document's kind.
        template<typename Document, typename Target>
        void upgradeDocument(const Document &document, Target &target, std::uint64_t currentVersion)
        {
            if constexpr(std::is_same_v<Document, BinaryDocument>)
            {
                upgradeBinary(document, target, currentVersion);
            }
            else
            {
                upgradeYaml(document, target, currentVersion);
            }
        }
    } // namespace Detail

    /// Reads a document of the first version into its record; any other version is refused naming
    /// currentVersion as the newest that can be read.
    template<typename Document, typename Record>
    void checkOldestVersion(const Document &document, Record &record, std::uint64_t currentVersion)
    {
        if(documentVersion(document) != Record::version)
        {
            throw Exceptions::InvalidVersion{ Record::name,
                                              std::to_string(documentVersion(document)),
                                              std::to_string(currentVersion) + " or older",
                                              "To read this data, a newer version of the software is required." };
        }
        Detail::readDocumentRoot(document, record);
    }

    /// The step to Target's version, the same for YAML and binary documents.
    template<typename Document, typename Target>
    void upgradeToVersion(const Document &document, Target &target, std::uint64_t currentVersion)
    {
        using Source = PreviousSchemaOf<Target>;
        Source source;
        if constexpr(isOldestSchema<Source>)
        {
            checkOldestVersion(document, source, currentVersion);
        }
        else if(documentVersion(document) == Source::version)
        {
            Detail::readDocumentRoot(document, source);
        }
        else
        {
            Detail::upgradeDocument(document, source, currentVersion);
        }
        Detail::logUpgrade(Target::name, Source::version, Target::version);
        convertToNextVersion(source, target);
    }

    template<typename Target>
    void upgradeYaml(const ParsedYamlDocument &document, Target &target, std::uint64_t currentVersion)
    {
        upgradeToVersion(document, target, currentVersion);
    }

    template<typename Target>
    void upgradeBinary(const BinaryDocument &document, Target &target, std::uint64_t currentVersion)
    {
        upgradeToVersion(document, target, currentVersion);
    }

    /// A document of Record's version is read in place; an earlier one through the chain.
    template<typename Document, typename Record>
    void readDocument(const Document &document, Record &record)
    {
        if constexpr(isOldestSchema<Record>)
        {
            checkOldestVersion(document, record, Record::version);
        }
        else if(documentVersion(document) == Record::version)
        {
            Detail::readDocumentRoot(document, record);
        }
        else
        {
            Detail::upgradeDocument(document, record, Record::version);
        }
    }

    template<typename Record>
    void loadYaml(std::istream &stream, Record &record)
    {
        readDocument(readYamlDocument(stream, Record::name), record);
    }

    template<typename Record>
    void loadBinary(std::istream &stream, Record &record)
    {
        Detail::logLoading(Record::name);
        readDocument(BinaryDocument{ stream, Checksums::CRC::crc16 }, record);
    }
} // namespace Yarvo::DataModel
