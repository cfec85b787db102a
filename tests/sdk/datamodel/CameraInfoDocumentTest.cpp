#include "sdk/common/DataModelFiles.h"
#include "sdk/datamodel/CameraInfoVersions.h"
#include "tests/sdk/datamodel/DocumentSupport.h"
#include "tests/sdk/datamodel/RecordTables.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NotRegularFiles.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
    using Yarvo::CameraInfo;
    using YarvoTest::CapturingHooks;
    using YarvoTest::progressLines;
    using YarvoTest::loadedFrom;
    using YarvoTest::thrownText;

    CameraInfo exampleInfo()
    {
        return CameraInfo{ CameraInfo::FirmwareVersion{ "1.8.0" },
                           CameraInfo::Model::yarvoBeta,
                           CameraInfo::ModelName{ "Example camera" },
                           CameraInfo::Revision::Major{ 2 },
                           CameraInfo::Revision::Minor{ 1 },
                           CameraInfo::SerialNumber{ "A1B2C3" },
                           CameraInfo::UserData::MaxSizeBytes{ 4096 } };
    }

    std::string withRecord(const std::string &record)
    {
        return "__version__:\n  serializer: 1\n  data: 4\n" + record;
    }
} // namespace

TEST(CameraInfoDocument, WritesTheDocumentAndRecordTextsOfTheWorkedExample)
{
    const std::string document = YarvoTest::documentText("camerainfo-v4.yml");
    EXPECT_EQ(Yarvo::DataModel::toYamlDocument(exampleInfo()), document);
    // The record text is the document without its version header, starting at the CameraInfo key.
    EXPECT_EQ(exampleInfo().toString(), document.substr(document.find("CameraInfo:")));
    EXPECT_EQ(exampleInfo().get<CameraInfo::Revision>().toString(), "Revision:\n  Major: 2\n  Minor: 1\n");
    // Empty strings print as a pair of double quotes rather than as nothing.
    EXPECT_EQ(CameraInfo{}.toString(),
              "CameraInfo:\n  FirmwareVersion: \"\"\n  Model: yarvoAlphaSmall\n  ModelName: \"\"\n  Revision:\n"
              "    Major: 0\n    Minor: 0\n  SerialNumber: \"\"\n  UserData:\n    MaxSizeBytes: 0\n");

    std::ostringstream stream;
    // Detail::save to a stream writes the same text as toYamlDocument.
    Yarvo::Detail::save(exampleInfo(), stream);
    EXPECT_EQ(stream.str(), document);
}

TEST(CameraInfoDocument, ReadsBackWhatItWrites)
{
    CapturingHooks hooks;
    EXPECT_EQ(loadedFrom<CameraInfo>(YarvoTest::documentText("camerainfo-v4.yml")), exampleInfo());
    // A current version document loads with no upgrade or default lines; only the loading line
    // appears.
    EXPECT_EQ(progressLines(hooks), std::vector<std::string>{ "Loading 'CameraInfo' from stream" });

    CameraInfo record;
    // setFromString takes the record text that toString produced, which has no version header.
    record.setFromString(exampleInfo().toString());
    EXPECT_EQ(record, exampleInfo());
    CameraInfo::Revision revision;
    revision.setFromString(exampleInfo().get<CameraInfo::Revision>().toString());
    EXPECT_EQ(revision, exampleInfo().get<CameraInfo::Revision>());

    // The serial number mixes quotes, backslashes and control characters, the firmware version is
    // text a YAML reader could take as a boolean, and MaxSizeBytes is the largest 64 bit unsigned
    // value; all must survive a round trip.
    const CameraInfo awkward{ CameraInfo::SerialNumber{ "quote \" backslash \\ line\nbreak\ttab" },
                              CameraInfo::FirmwareVersion{ "yes" },
                              CameraInfo::UserData::MaxSizeBytes{ 18446744073709551615u } };
    // Special characters are written as escapes inside double quotes.
    EXPECT_NE(awkward.toString().find(R"("quote \" backslash \\ line\nbreak\ttab")"), std::string::npos);
    EXPECT_EQ(loadedFrom<CameraInfo>(Yarvo::DataModel::toYamlDocument(awkward)), awkward);
}

TEST(CameraInfoDocument, RecordTextIgnoresOtherKeysAndResetsWhatIsMissing)
{
    CapturingHooks hooks;
    CameraInfo record = exampleInfo();
    // A full document also carries __version__, which setFromString ignores.
    record.setFromString(Yarvo::DataModel::toYamlDocument(exampleInfo()));
    EXPECT_EQ(record, exampleInfo());

    // An empty text has no CameraInfo node, so the whole record resets to defaults and logs one
    // line.
    record.setFromString("");
    EXPECT_EQ(record, CameraInfo{});

    CameraInfo::Revision revision{ CameraInfo::Revision::Major{ 5 } };
    // The text has no Revision key at its top, so Major and Minor are not read and Revision
    // resets, even though it held Major 5.
    revision.setFromString("Major: 1\nMinor: 2\n");
    EXPECT_EQ(revision, CameraInfo::Revision{});
    EXPECT_EQ(progressLines(hooks),
              (std::vector<std::string>{ "Setting default value for missing node CameraInfo",
                                         "Setting default value for missing node Revision" }));
}

TEST(CameraInfoDocument, MissingNodesTakeTheirDefaultsEachWithALogLine)
{
    CapturingHooks hooks;
    // Loaded over exampleInfo, missing leaves do not keep their old values but take their
    // defaults.
    const CameraInfo record = loadedFrom<CameraInfo>(withRecord("CameraInfo:\n  FirmwareVersion: \"1\"\n  Revision:\n"),
                                         exampleInfo());
    EXPECT_EQ(record, CameraInfo{ CameraInfo::FirmwareVersion{ "1" } });
    // An empty Revision logs a line for each of its leaves, while a missing UserData logs one line
    // for the group and none for MaxSizeBytes.
    EXPECT_EQ(progressLines(hooks),
              (std::vector<std::string>{ "Loading 'CameraInfo' from stream",
                                         "Setting default value for missing node Model",
                                         "Setting default value for missing node ModelName",
                                         "Setting default value for missing node Major",
                                         "Setting default value for missing node Minor",
                                         "Setting default value for missing node SerialNumber",
                                         "Setting default value for missing node UserData" }));
}

TEST(CameraInfoDocument, RefusesMalformedDocumentsWithTheirOwnMessages)
{
    struct Case
    {
        std::string document;
        std::string error;
    };
    const std::string unknownKey = "YAML document contains unknown key ";
    // A bare number after __version__ is taken as the data version, so 0 fails the CameraInfo
    // version check rather than the serializer check. Model takes only an exact enumerator name: a
    // number or a different capitalization is refused.
    const std::vector<Case> cases{
        { "", "Failed to parse YAML. Top level node must be a map." },
        { "- 1\n- 2\n", "Failed to parse YAML. Top level node must be a map." },
        { "CameraInfo: {}\n", "Missing __version__" },
        { "__version__: [1, 4]\n", "__version__ must be a map" },
        { "__version__:\n  data: 4\n", "__version__ must contain serializer" },
        { "__version__:\n  serializer: 1\n", "__version__ must contain data" },
        { "__version__:\n  serializer: 2\n  data: 4\n",
          "Invalid yaml serializer version. Found version 2, required version is 1 or older. To read this data, a "
          "newer version of the software is required." },
        { "__version__:\n  serializer: 0\n  data: 4\n",
          "Invalid yaml serializer version. Found version 0, required version is 1 or older. To read this data, a "
          "newer version of the software is required." },
        { "__version__:\n  serializer: 1\n  data: 5\n",
          "Invalid CameraInfo version. Found version 5, required version is 4 or older. To read this data, a newer "
          "version of the software is required." },
        { "__version__: 0\n",
          "Invalid CameraInfo version. Found version 0, required version is 4 or older. To read this data, a newer "
          "version of the software is required." },
        { withRecord("Extra: 1\nCameraInfo: {}\n"), unknownKey + "'Extra' on line 4 column 1." },
        { withRecord("CameraInfo:\n  Model: 3\n"), "Invalid value for CameraInfo::Model { value: 3 }" },
        { withRecord("CameraInfo:\n  Model: YarvoBeta\n"), "Invalid value for CameraInfo::Model { value: YarvoBeta }" },
    };
    for(const Case &row : cases)
    {
        SCOPED_TRACE(row.document);
        CapturingHooks hooks;
        EXPECT_EQ(thrownText<Yarvo::Exception>([&] { loadedFrom<CameraInfo>(row.document); }), row.error);
    }
}

TEST(CameraInfoDocument, LeavesAreConvertedByTheYamlLibrary)
{
    CapturingHooks hooks;
    // Bad leaf values are not turned into Yarvo exceptions but surface as the YAML library's own
    // exceptions. This covers text where a number belongs, negative numbers, 4294967296 (one past
    // the largest 32 bit value), empty or list values, wrong shapes for a group, and unclosed
    // syntax.
    const std::vector<std::string> records{ "CameraInfo:\n  Revision:\n    Major: two\n",
                                            "CameraInfo:\n  Revision:\n    Major: -1\n",
                                            "CameraInfo:\n  Revision:\n    Major: 4294967296\n",
                                            "CameraInfo:\n  FirmwareVersion:\n",
                                            "CameraInfo:\n  FirmwareVersion: [1]\n",
                                            "CameraInfo:\n  Model:\n",
                                            "CameraInfo:\n  Revision: 3\n",
                                            "CameraInfo:\n  Revision: [1, 2]\n",
                                            "CameraInfo: [\n" };
    for(const std::string &record : records)
    {
        SCOPED_TRACE(record);
        EXPECT_THROW(loadedFrom<CameraInfo>(withRecord(record)), YAML::Exception);
    }
    // The short version form works here too, and the library reads the hexadecimal 0x10 as 16.
    EXPECT_EQ(loadedFrom<CameraInfo>("__version__: 4\nCameraInfo:\n  Revision:\n    Major: 0x10\n")
                  .get<CameraInfo::Revision::Major>()
                  .value(),
              16u);
}

TEST(CameraInfoDocument, ACurrentDocumentIsReadInPlaceUpToItsFirstFault)
{
    CapturingHooks hooks;
    const std::string document = withRecord("CameraInfo:\n  FirmwareVersion: \"9\"\n  Model: yarvoGammaL\n"
                                            "  ModelName: \"N\"\n  Revision:\n    Patch: 1\n    Major: 3\n");
    CameraInfo record = exampleInfo();
    std::istringstream stream{ document };
    // Detail::load writes into the record as it reads and does not roll back when it hits a fault.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::IO>([&] { Yarvo::Detail::load(record, stream); }),
              "YAML document contains unknown key 'Patch' on line 9 column 5.");
    CameraInfo expected = exampleInfo();
    // Only the leaves read before Patch changed. Major 3, which comes after Patch, was never
    // applied, so Revision, SerialNumber and UserData keep the example's values.
    expected.set(CameraInfo::FirmwareVersion{ "9" }, CameraInfo::Model::yarvoGammaL, CameraInfo::ModelName{ "N" });
    EXPECT_EQ(record, expected);
}

TEST(CameraInfoDocument, VersionMapsInEveryAcceptedForm)
{
    CapturingHooks hooks;
    const std::string record = exampleInfo().toString();
    // The short form gives the data version alone; the map form may list its keys in any order and
    // carry extra keys.
    EXPECT_EQ(loadedFrom<CameraInfo>("__version__: 4\n" + record), exampleInfo());
    EXPECT_EQ(loadedFrom<CameraInfo>("__version__:\n  data: 4\n  serializer: 1\n  comment: x\n" + record), exampleInfo());
    // __version__ may follow the record, and a document without CameraInfo resets a preset record
    // to defaults.
    EXPECT_EQ(loadedFrom<CameraInfo>("CameraInfo: {}\n__version__: 4\n", exampleInfo()), CameraInfo{});
    EXPECT_EQ(loadedFrom<CameraInfo>("__version__: 4\n", exampleInfo()), CameraInfo{});
}

TEST(CameraInfoDocument, FilesNameTheirPathInEveryFailure)
{
    CapturingHooks hooks;
    const std::string folder = YarvoTest::temporaryFolder("camerainfo-files");
    const std::string fileName = folder + "/info.yml";
    exampleInfo().save(fileName);
    EXPECT_EQ(YarvoTest::fileText(fileName), YarvoTest::documentText("camerainfo-v4.yml"));
    // Constructing from a path loads the file just as load does.
    EXPECT_EQ(CameraInfo{ fileName }, exampleInfo());
    CameraInfo loaded;
    loaded.load(fileName);
    EXPECT_EQ(loaded, exampleInfo());
    EXPECT_EQ(progressLines(hooks).back(), "Loading 'CameraInfo' from stream");

    const std::string missing = folder + "/missing.yml";
    try
    {
        CameraInfo{ missing };
        ADD_FAILURE() << "loaded a missing file";
    }
    catch(const Yarvo::Exceptions::Runtime &e)
    {
        // A failure while loading a file is wrapped with the path, and its cause stays nested as
        // an IO exception.
        EXPECT_EQ(Yarvo::toString(e), "Failed loading CameraInfo from \"" + missing + "\"\n    + Failed to open file");
        EXPECT_THROW(std::rethrow_if_nested(e), Yarvo::Exceptions::IO);
    }

    // A file that does not open, or a full disk, which shows only when the buffered document is
    // written out on closing, fails as the format's own stream writer does.
    struct WriteFailure
    {
        Yarvo::DataModel::FileFormat format;
        std::string text;
    };
    for(const WriteFailure &failure : { WriteFailure{ Yarvo::DataModel::FileFormat::yaml, "Failed to write to the ostream" },
                                        WriteFailure{ Yarvo::DataModel::FileFormat::binary, "Failed to write to ostream" } })
    {
        const auto save = [&failure](const std::string &path) {
            Yarvo::DataModel::saveToFile(exampleInfo(), path, failure.format);
        };
        // A path inside a missing folder cannot be opened for writing.
        const std::string noFolder = folder + "/none/info";
        EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>([&] { save(noFolder); }),
                  "Failed saving \"" + noFolder + "\"\n    + " + failure.text);
        const std::string full = folder + "/full";
        const YarvoTest::FileSizeLimit fullDisk{ 10 };
        EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>([&] { save(full); }),
                  "Failed saving \"" + full + "\"\n    + " + failure.text);
    }

    const std::string bad = folder + "/bad.yml";
    std::ofstream{ bad } << withRecord("CameraInfo:\n  Colour: red\n");
    EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>([&] { loaded.load(bad); }),
              "Failed loading CameraInfo from \"" + bad
                  + "\"\n    + YAML document contains unknown key 'Colour' on line 5 column 3.");
}

TEST(CameraInfoDocument, AnythingButARegularFileIsRefusedAtOnceInEachFormatAndDirection)
{
    using Yarvo::DataModel::FileFormat;
    CapturingHooks hooks;
    const std::string folder = YarvoTest::temporaryFolder("camerainfo-not-regular");
    for(const FileFormat format : { FileFormat::yaml, FileFormat::binary })
    {
        // notRegularFiles yields pairs of a description and a path, and the description is printed
        // with any failure.
        for(const auto &[kind, path] : YarvoTest::notRegularFiles(folder, ".yml"))
        {
            CameraInfo record;
            EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>([&path = path, &record, format] {
                          // Every kind fails with the same not a regular file message in both
                          // formats, wrapped with the path.
                          Yarvo::DataModel::loadFromFile(record, path, format);
                      }),
                      "Failed loading CameraInfo from \"" + path + "\"\n    + '" + path + "' is not a regular file")
                << kind;
            // Nor does a save wait for a reader of a pipe or write to a device or a folder.
            EXPECT_EQ(YarvoTest::resultWithoutHanging(path,
                                                      [&path = path, format] {
                                                          return thrownText<Yarvo::Exceptions::Runtime>([&] {
                                                              Yarvo::DataModel::saveToFile(exampleInfo(), path, format);
                                                          });
                                                      }),
                      "Failed saving \"" + path + "\"\n    + '" + path + "' is not a regular file")
                << kind;
        }
    }
}

TEST(CameraInfoDocument, ARecordThatCannotBeWrittenLeavesTheFileItWouldReplace)
{
    using Yarvo::DataModel::FileFormat;
    CapturingHooks hooks;
    const std::string folder = YarvoTest::temporaryFolder("camerainfo-failed-save");
    CameraInfo broken = exampleInfo();
    // forcedLeaf builds a Model leaf holding 9, a value outside the enumeration, so serializing
    // the record throws.
    broken.set(YarvoTest::forcedLeaf<CameraInfo::Model>(std::int32_t{ 9 }));
    for(const std::string name : { "info.yml", "info.bin" })
    {
        const std::string fileName = folder + "/" + name;
        // A good save comes first, so there is a file that the failed save could damage.
        Yarvo::DataModel::saveToFile(exampleInfo(), fileName, FileFormat::fromFileExtension);
        const std::string saved = YarvoTest::fileText(fileName);
        EXPECT_EQ(thrownText<Yarvo::Exceptions::Runtime>(
                      [&] { Yarvo::DataModel::saveToFile(broken, fileName, FileFormat::fromFileExtension); }),
                  "Failed saving \"" + fileName + "\"\n    + Invalid enum value: Yarvo::CameraInfo::Model::ValueType: 9")
            << name;
        // The failed save leaves the earlier file byte for byte unchanged, for both the YAML and
        // the binary extension.
        EXPECT_EQ(YarvoTest::fileText(fileName), saved) << name;
    }
}

TEST(CameraInfoDocument, FormatsChosenByNameOrByExtension)
{
    using Yarvo::DataModel::FileFormat;
    CapturingHooks hooks;
    const std::string folder = YarvoTest::temporaryFolder("camerainfo-formats");

    // Extensions match regardless of case: .YAML selects YAML and .Bin selects binary.
    Yarvo::DataModel::saveToFile(exampleInfo(), folder + "/info.YAML", FileFormat::fromFileExtension);
    EXPECT_EQ(YarvoTest::fileText(folder + "/info.YAML"), YarvoTest::documentText("camerainfo-v4.yml"));
    Yarvo::DataModel::saveToFile(exampleInfo(), folder + "/info.Bin", FileFormat::fromFileExtension);
    // A binary file begins with these three bytes, which tells it apart from the YAML text.
    EXPECT_EQ(YarvoTest::fileText(folder + "/info.Bin").substr(0, 3), "yar");
    for(const std::string name : { "info.YAML", "info.Bin" })
    {
        CameraInfo record;
        Yarvo::DataModel::loadFromFile(record, folder + "/" + name, FileFormat::fromFileExtension);
        EXPECT_EQ(record, exampleInfo()) << name;
    }

    // An unknown extension, or no extension at all, is refused with the file name in the message.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::ArgumentInvalid>([&] {
                  Yarvo::DataModel::saveToFile(exampleInfo(), folder + "/info.txt", FileFormat::fromFileExtension);
              }),
              "Unknown file type { fileName: \"" + folder + "/info.txt\" }");
    CameraInfo record;
    EXPECT_EQ(thrownText<Yarvo::Exceptions::ArgumentInvalid>([&] {
                  Yarvo::DataModel::loadFromFile(record, "noextension", FileFormat::fromFileExtension);
              }),
              "Unknown file type { fileName: \"noextension\" }");

    std::stringstream stream;
    EXPECT_EQ(thrownText<Yarvo::Exceptions::Logic>([&] {
                  // A stream has no file name, so passing fromFileExtension to the stream
                  // overloads is a logic error.
                  Yarvo::DataModel::saveToStream(exampleInfo(), stream, FileFormat::fromFileExtension);
              }),
              "FileFormat::fromFileExtension is not applicable to this overload. Call the one that takes a file name "
              "or specify another FileFormat value.");
    EXPECT_EQ(thrownText<Yarvo::Exceptions::EnumOutOfRange>([&] {
                  // A FileFormat value outside the enumeration is refused.
                  Yarvo::DataModel::loadFromStream(stream, record, static_cast<FileFormat>(3));
              }),
              "Invalid enum value: Yarvo::DataModel::FileFormat: 3");
}

TEST(CameraInfoDocument, StreamOperationsLetTheirFailuresThroughUnwrapped)
{
    CapturingHooks hooks;
    std::ostringstream failed;
    failed.setstate(std::ios::badbit);
    // A stream already in a failed state makes save throw an IO exception directly, not wrapped in
    // Runtime as file saves are.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::IO>([&] { Yarvo::Detail::save(exampleInfo(), failed); }),
              "Failed to write to the ostream");

    hooks.uninstall();
    // With the hooks uninstalled, loading throws MissingApplication; after the allowance is set to
    // 1, the next load succeeds.
    EXPECT_THROW(loadedFrom<CameraInfo>(YarvoTest::documentText("camerainfo-v4.yml")), Yarvo::Exceptions::MissingApplication);
    CapturingHooks::allowance() = 1;
    EXPECT_EQ(loadedFrom<CameraInfo>(YarvoTest::documentText("camerainfo-v4.yml")), exampleInfo());
}
