// Stored cipher keys are settings (YARVO_STORED_KEY_16, _24, _32); none may stand in the sources.
// This scans every source file of the project for literals that look like key material.
#include "sdk/common/ByteText.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
    // Each character is cast to unsigned char first, because the classification functions take
    // only unsigned char values or EOF, and a negative char falls outside that range.
    bool hasCharacter(const std::string &text, int (*isClass)(int))
    {
        return std::any_of(text.begin(), text.end(), [isClass](char c) { return isClass(static_cast<unsigned char>(c)) != 0; });
    }

    /// Base64 of a 16-, 24- or 32-byte key, or the hexadecimal digits of one, mixing letters and
    /// digits as random bytes do.
    bool looksLikeKey(const std::string &literal)
    {
        // Base64 of 16 bytes is 24 characters ending in ==, of 24 bytes it is 32 characters with
        // no padding, and of 32 bytes it is 44 characters ending in =.
        static const std::regex base64Key{ "[A-Za-z0-9+/]{22}==|[A-Za-z0-9+/]{32}|[A-Za-z0-9+/]{43}=" };
        // Two hexadecimal digits per byte give 32, 48 or 64 digits for the three key sizes.
        static const std::regex hexKey{ "[0-9A-Fa-f]{32}|[0-9A-Fa-f]{48}|[0-9A-Fa-f]{64}" };
        const bool mixed = hasCharacter(literal, isdigit) && hasCharacter(literal, isalpha);
        // A hexadecimal match decides on its own. Without both digits and letters, as in a run of
        // 32 digits, it is not reported, and it is not then tried as Base64.
        if(std::regex_match(literal, hexKey))
        {
            return mixed;
        }
        // Base64 also needs both upper and lower case letters, which a run of one case lacks.
        return std::regex_match(literal, base64Key) && mixed && hasCharacter(literal, isupper)
               && hasCharacter(literal, islower);
    }

    /// The key-like string literals of a source text, and any run of 16 or more byte constants.
    std::vector<std::string> keyMaterialIn(const std::string &text)
    {
        std::vector<std::string> found;
        std::string::size_type open = text.find('"');
        while(open != std::string::npos)
        {
            // A literal ends at the next quote or at the end of the line, so an unclosed quote
            // spans at most one line.
            const std::string::size_type close = text.find_first_of("\"\n", open + 1);
            if(close == std::string::npos)
            {
                break;
            }
            const std::string literal = text.substr(open + 1, close - open - 1);
            if(looksLikeKey(literal))
            {
                found.push_back(literal);
            }
            // After a closing quote the search resumes past it, so the text between two literals,
            // as in "a" "b", is never read as a literal. After a newline the search resumes at the
            // newline itself.
            open = text[close] == '"' ? text.find('"', close + 1) : text.find('"', close);
        }
        // The byte-run regular expression runs only on texts that contain 0x.
        if(text.find("0x") != std::string::npos)
        {
            // Fifteen or more constants, each followed by a comma, then one more constant: a run
            // of at least 16 bytes.
            static const std::regex byteRun{ "(0[xX][0-9A-Fa-f]{1,2}\\s*,\\s*){15,}0[xX][0-9A-Fa-f]{1,2}" };
            for(std::sregex_iterator match{ text.begin(), text.end(), byteRun }, end; match != end; ++match)
            {
                found.push_back(match->str());
            }
        }
        return found;
    }

    std::string fileText(const boost::filesystem::path &path)
    {
        std::ifstream file{ path.string(), std::ios::binary };
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::vector<boost::filesystem::path> sourceFiles()
    {
        static const std::set<std::string> skippedFolders{ ".git", "third_party", "node_modules" };
        static const std::set<std::string> sourceExtensions{ ".h",   ".cpp", ".qml",  ".js",  ".sh",  ".cmake", ".txt",
                                                             ".yml", ".conf", ".qrc", ".md",  ".supp" };
        std::vector<boost::filesystem::path> files;
        boost::filesystem::recursive_directory_iterator entry{ YARVO_SOURCE_DIR }, end;
        for(; entry != end; ++entry)
        {
            const std::string name = entry->path().filename().string();
            if(boost::filesystem::is_directory(entry->status()))
            {
                // rfind at position 0 tests for the prefix build, so every folder whose name
                // starts with build is skipped along with the named ones.
                // disable_recursion_pending keeps the walk from entering it.
                if(skippedFolders.count(name) != 0 || name.rfind("build", 0) == 0)
                {
                    entry.disable_recursion_pending();
                }
            }
            else if(sourceExtensions.count(entry->path().extension().string()) != 0)
            {
                files.push_back(entry->path());
            }
        }
        return files;
    }
} // namespace

TEST(NoKeyMaterial, TheScanFindsKeysInEveryForm)
{
    std::vector<std::uint8_t> key(32);
    for(std::size_t index = 0; index < key.size(); ++index)
    {
        // The key bytes are computed at run time, so no key literal appears in this file, which
        // the scan below also reads.
        key[index] = static_cast<std::uint8_t>(0x5A ^ (index * 37));
    }
    const std::vector<std::uint8_t> key16(key.begin(), key.begin() + 16);
    const std::vector<std::uint8_t> key24(key.begin(), key.begin() + 24);
    // Sixteen byte constants, each followed by a comma, as an array initialiser would hold them.
    std::string byteRun = "{ ";
    for(const std::uint8_t byte : key16)
    {
        byteRun += "0x" + Yarvo::Detail::hexEncode({ byte }) + ", ";
    }
    for(const std::string &literal : { Yarvo::Detail::base64Encode(key16), Yarvo::Detail::base64Encode(key24),
                                       Yarvo::Detail::base64Encode(key), Yarvo::Detail::hexEncode(key16),
                                       Yarvo::Detail::hexEncode(key) })
    {
        EXPECT_EQ(keyMaterialIn("const char *k = \"" + literal + "\";\n").size(), 1u) << literal;
    }
    EXPECT_EQ(keyMaterialIn("const unsigned char k[] = " + byteRun + "};\n").size(), 1u) << byteRun;
    // Setting names and cipher names sit close to key-like text but must yield no finding.
    EXPECT_TRUE(keyMaterialIn("\"YARVO_STORED_KEY_32\" \"ChaCha20Poly1305\" \"AES-192/CBC/PKCS7\"").empty());
}

TEST(NoKeyMaterial, NoSourceFileHoldsKeyMaterial)
{
    const std::vector<boost::filesystem::path> files = sourceFiles();
    const boost::filesystem::path cipherSource = boost::filesystem::path{ YARVO_SOURCE_DIR } / "sdk/common/SymmetricCipher.cpp";
    // Requiring the cipher source in the list shows that the walk reached the SDK sources, so a
    // walk that finds no files or the wrong files cannot pass.
    ASSERT_NE(std::find(files.begin(), files.end(), cipherSource), files.end());
    for(const boost::filesystem::path &file : files)
    {
        for(const std::string &material : keyMaterialIn(fileText(file)))
        {
            // Every finding is reported, not just the first, so one run lists all offending files.
            ADD_FAILURE() << file.string() << " holds key-like material: " << material;
        }
    }
}
