/*
 * Checks the parsing of YAML documents and of the __version__ block that heads them. parse feeds a
 * text through parseYamlDocument. versionsOf turns readYamlVersion's result, or its refusal, into
 * a short string so that each case is one table row. emitted builds a document with a version
 * block followed by a sample record. Further tests cover the serializer check and the message for
 * an unknown key.
 */
#include "sdk/common/Exception.h"
#include "sdk/common/YamlDocument.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
    using namespace Yarvo::DataModel;

    YAML::Node parse(const std::string &text)
    {
        std::istringstream stream{ text };
        return parseYamlDocument(stream);
    }

    /// The versions as "data/serializer", or the type and text of the refusal.
    std::string versionsOf(const std::string &text)
    {
        try
        {
            const YamlVersions versions = readYamlVersion(parse(text));
            // Rendered as data/serializer, the order the table expects.
            return std::to_string(versions.data) + "/" + std::to_string(versions.serializer);
        }
        catch(const Yarvo::Exceptions::IO &e)
        {
            return std::string{ "IO: " } + e.what();
        }
        catch(const YAML::BadConversion &)
        {
            return "bad conversion";
        }
    }

    std::string emitted(void (*write)(YAML::Emitter &))
    {
        YAML::Emitter emitter;
        emitter << YAML::BeginMap;
        write(emitter);
        // The record after the version block shows that the block comes first in the map.
        emitter << YAML::Key << "CameraState" << YAML::Value << YAML::BeginMap << YAML::Key << "Status"
                << YAML::Value << "busy" << YAML::EndMap;
        emitter << YAML::EndMap;
        return emitter.c_str();
    }
} // namespace

TEST(YamlDocument, WritesSerializerBeforeData)
{
    // serializer is written before data.
    const std::string expected = "__version__:\n  serializer: 1\n  data: 5\nCameraState:\n  Status: busy";
    EXPECT_EQ(emitted([](YAML::Emitter &e) { writeYamlVersion(e, YamlVersions{ 5, 1 }); }), expected);
    // The three-argument form takes the serializer version before the data version and gives the
    // same text as YamlVersions{ 5, 1 }.
    EXPECT_EQ(emitted([](YAML::Emitter &e) { writeYamlVersion(e, 1, 5); }), expected);
    // Reading the written text back gives data 5 and serializer 1.
    EXPECT_EQ(versionsOf(expected), "5/1");
}

TEST(YamlDocument, ReadVersionTable)
{
    // A bare number is the data version with serializer 1, and extra keys are ignored. A key with
    // no value counts as missing. A sequence or a null version is refused. Negative numbers fail
    // conversion, and so does 18446744073709551616, one past the largest 64-bit unsigned value.
    const std::vector<std::pair<std::string, std::string>> cases{
        { "__version__: 4", "4/1" },
        { "__version__:\n  data: 4\n  serializer: 2\n  extra: [1]", "4/2" },
        { "__version__:\n  data: 4", "IO: __version__ must contain serializer" },
        { "__version__:\n  serializer: 1", "IO: __version__ must contain data" },
        { "__version__:\n  data: [4]\n  serializer: 1", "IO: __version__ must contain data" },
        { "__version__:\n  data: 4\n  serializer:", "IO: __version__ must contain serializer" },
        { "__version__: [4, 1]", "IO: __version__ must be a map" },
        { "__version__:", "IO: __version__ must be a map" },
        { "CameraState: {}", "IO: Missing __version__" },
        { "__version__: four", "bad conversion" },
        { "__version__: -1", "bad conversion" },
        { "__version__:\n  data: 18446744073709551616\n  serializer: 1", "bad conversion" },
    };
    for(const auto &[text, expected] : cases)
    {
        EXPECT_EQ(versionsOf(text), expected) << text;
    }
}

TEST(YamlDocument, MalformedDocuments)
{
    // An empty text, a top-level sequence, a plain scalar and a text of only a comment all fail
    // the top-level map check with the same IO message.
    for(const std::string text : { "", "- 1\n- 2", "just text", "# only a comment\n" })
    {
        try
        {
            parse(text);
            FAIL() << "accepted '" << text << "'";
        }
        catch(const Yarvo::Exceptions::IO &e)
        {
            EXPECT_STREQ(e.what(), "Failed to parse YAML. Top level node must be a map.");
        }
    }
    // Syntax errors are not wrapped: yaml-cpp's ParserException passes through.
    EXPECT_THROW(parse("a: [1, 2"), YAML::ParserException);
    EXPECT_THROW(parse("a: b\n c: d: e"), YAML::ParserException);
}

TEST(YamlDocument, OnlySerializerOneIsAccepted)
{
    EXPECT_NO_THROW(checkYamlSerializerVersion(YamlVersions{ 4, 1 }));
    // Serializer 1 passes, while both 0 and 2 are refused with InvalidVersion.
    for(const std::uint64_t serializer : { 0u, 2u })
    {
        try
        {
            checkYamlSerializerVersion(YamlVersions{ 4, serializer });
            FAIL() << "accepted serializer " << serializer;
        }
        catch(const Yarvo::Exceptions::InvalidVersion &e)
        {
            EXPECT_EQ(std::string{ e.what() },
                      "Invalid yaml serializer version. Found version " + std::to_string(serializer)
                          + ", required version is 1 or older. To read this data, a newer version of the software is "
                            "required.");
        }
    }
}

TEST(YamlDocument, UnknownKeyNamesItsPosition)
{
    const YAML::Node document = parse("__version__: 5\nCameraState:\n  Bogus: 1\n");
    const YAML::Node record = document["CameraState"];
    try
    {
        throwUnknownYamlKey(record.begin()->first);
        FAIL() << "returned";
    }
    catch(const Yarvo::Exceptions::IO &e)
    {
        EXPECT_STREQ(e.what(), "YAML document contains unknown key 'Bogus' on line 3 column 3.");
    }
    try
    {
        throwUnknownYamlKey(YAML::Node{ "Built" });
    }
    catch(const Yarvo::Exceptions::IO &e)
    {
        EXPECT_STREQ(e.what(), "YAML document contains unknown key 'Built' on line 0 column 0.");
    }
    const YAML::Node missing = document["Missing"];
    // A missing node throws InvalidNode. A map used as a key cannot convert to a string and throws
    // BadConversion.
    EXPECT_THROW(throwUnknownYamlKey(missing), YAML::InvalidNode);
    const YAML::Node mapKey = parse("? {a: 1}\n: x\n").begin()->first;
    EXPECT_THROW(throwUnknownYamlKey(mapKey), YAML::BadConversion);
}
