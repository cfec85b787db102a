/*
 * Checks that the symmetric cipher helpers map cipher descriptors to key lengths, refuse malformed
 * descriptors and wrong-length keys with fixed messages, and read stored keys from Base64
 * environment settings. Keys are generated at run time by keyOf. expectKeyAbsent searches
 * exception texts, and every log line that CapturingHooks captured, for each textual form of a
 * key, so the refusal tests show that a key does not appear in what the SDK reports. thrownText
 * runs a lambda that must throw the named type, and the tests compare the text it returns.
 */
#include "sdk/common/ByteText.h"
#include "sdk/common/Exception.h"
#include "sdk/common/SymmetricCipher.h"
#include "tests/support/CapturingHooks.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ThrownText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace
{
    using namespace Yarvo::Detail;
    using YarvoTest::thrownText;

    /// Key bytes made at run time, so that no key stands in the sources.
    SymmetricKey keyOf(std::size_t length, std::uint8_t first = 0xA1)
    {
        // Example: keyOf(3) yields 0xA1, 0xA8, 0xAF. For longer keys the uint8_t cast wraps the
        // sum modulo 256, and another first byte gives another key of the same length.
        SymmetricKey key(length);
        for(std::size_t index = 0; index < length; ++index)
        {
            key[index] = static_cast<std::uint8_t>(first + 7 * index);
        }
        return key;
    }

    std::string base64Of(const SymmetricKey &key)
    {
        // The Base64 of the raw key bytes, the form the stored-key environment settings take.
        return base64Encode({ key.begin(), key.end() });
    }

    /// The forms in which a key could show in a text.
    std::vector<std::string> textFormsOf(const SymmetricKey &key)
    {
        const std::vector<std::uint8_t> bytes{ key.begin(), key.end() };
        // hexEncode's own output is kept as one form and a lowercased copy is added, so the search
        // catches either letter case.
        std::string lowerHex = hexEncode(bytes);
        for(char &digit : lowerHex)
        {
            digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
        }
        // The raw bytes are searched as well, in case a key is printed without encoding.
        return { hexEncode(bytes), lowerHex, base64Encode(bytes), std::string(key.begin(), key.end()) };
    }

    void expectKeyAbsent(const SymmetricKey &key, const std::string &text)
    {
        for(const std::string &form : textFormsOf(key))
        {
            // Each form must be absent, and the whole text is printed on failure.
            EXPECT_EQ(text.find(form), std::string::npos) << text;
        }
    }

    void expectKeyAbsent(const SymmetricKey &key, const YarvoTest::CapturingHooks &hooks)
    {
        // Every captured log line is checked, not only the exception texts.
        for(const YarvoTest::LogLine &line : hooks.lines)
        {
            expectKeyAbsent(key, line.message);
        }
    }
} // namespace

TEST(SymmetricCipher, KeyLengthOfADescriptor)
{
    YarvoTest::CapturingHooks hooks;
    // The key length in bytes comes from the cipher part of the descriptor: 24 for AES-192, 32 for
    // ChaCha20Poly1305 and 16 for AES-128. The mode and padding parts do not change it.
    EXPECT_EQ(keyLengthForCipher("AES-192/CBC/PKCS7"), 24u);
    EXPECT_EQ(keyLengthForCipher("ChaCha20Poly1305"), 32u);
    EXPECT_EQ(keyLengthForCipher("AES-128/GCM"), 16u);

    EXPECT_EQ(thrownText<Yarvo::Exceptions::ArgumentInvalid>([] { keyLengthForCipher(""); }),
              "The cipher descriptor cannot be empty. { cipherDescriptor:  }");
    // An unknown cipher name surfaces as ArgumentNullPtr. A descriptor that cannot be read, such
    // as one with an unclosed parenthesis, gives ArgumentInvalid with the descriptor in the text.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::ArgumentNullPtr>([] { keyLengthForCipher("NoSuchCipher"); }),
              "Invalid parameter value { symmetricCipher: nullptr }");
    EXPECT_EQ(thrownText<Yarvo::Exceptions::ArgumentInvalid>([] { keyLengthForCipher("AES-128/GCM(0"); }),
              "Did not recognize the specified symmetric cipher. { cipherDescriptor: AES-128/GCM(0 }");
}

TEST(SymmetricCipher, HoldersRefuseDescriptorsWithoutACipherMode)
{
    YarvoTest::CapturingHooks hooks;
    const std::string encryptorFailure = "Failed to create a symmetric encryptor with the specified cipher mode. ";
    const std::string decryptorFailure = "Failed to create a symmetric decryptor with the specified cipher mode";
    // The library refuses the first two with an exception, nested in the holder's; it knows no
    // mode of the last two.
    const std::vector<std::pair<std::string, bool>> cases{
        { "", true }, { "AES-128/GCM(0)", true }, { "NoSuchCipher", false }, { "AES-192/NoSuchMode", false }
    };
    for(const auto &[descriptor, nested] : cases)
    {
        // When the holder wraps an exception from the library, its message is followed by the
        // nested separator, so only that prefix is compared. Otherwise the message must be exactly
        // the holder's own text.
        const std::string suffix = nested ? "\n    + " : "";
        const std::string encryptor =
            thrownText<Yarvo::Exceptions::Runtime>([&name = descriptor] { SymmetricEncryptor{ name }; });
        const std::string decryptor =
            thrownText<Yarvo::Exceptions::Runtime>([&name = descriptor] { SymmetricDecryptor{ name }; });
        EXPECT_EQ(encryptor.substr(0, encryptorFailure.size() + suffix.size()), encryptorFailure + suffix) << encryptor;
        EXPECT_EQ(decryptor.substr(0, decryptorFailure.size() + suffix.size()), decryptorFailure + suffix) << decryptor;
        if(!nested)
        {
            EXPECT_EQ(encryptor, encryptorFailure);
            EXPECT_EQ(decryptor, decryptorFailure);
        }
    }
}

TEST(SymmetricCipher, KeysOfTheCipherLengthAreTaken)
{
    // Default-built holders accept a 24-byte key, and a holder built with a key takes another key
    // of the same length through setKey.
    EXPECT_NO_THROW(SymmetricEncryptor{}.setKey(keyOf(24)));
    EXPECT_NO_THROW(SymmetricDecryptor{}.setKey(keyOf(24)));
    EXPECT_NO_THROW((SymmetricEncryptor{ "ChaCha20Poly1305", keyOf(32) }));
    SymmetricDecryptor decryptor{ "ChaCha20Poly1305", keyOf(32) };
    EXPECT_NO_THROW(decryptor.setKey(keyOf(32, 3)));
}

TEST(SymmetricCipher, RefusedKeysAreNeverShown)
{
    YarvoTest::CapturingHooks hooks;
    const SymmetricKey shortKey = keyOf(16);
    // The refusal names the cipher but shows N/A in place of the key.
    const std::string lengthRefusal = "The length of the symmetric key was invalid given the selected symmetric cipher: "
                                      "'ChaCha20Poly1305' { symmetricKey: N/A }";
    SymmetricEncryptor encryptor{ "ChaCha20Poly1305" };
    const std::string encryptorText = thrownText<Yarvo::Exceptions::ArgumentInvalid>([&] { encryptor.setKey(shortKey); });
    EXPECT_EQ(encryptorText, lengthRefusal);
    const std::string decryptorText =
        thrownText<Yarvo::Exceptions::ArgumentInvalid>([&] { SymmetricDecryptor{ "ChaCha20Poly1305", shortKey }; });
    EXPECT_EQ(decryptorText, lengthRefusal);
    expectKeyAbsent(shortKey, encryptorText);
    expectKeyAbsent(shortKey, decryptorText);
    // Something must have been logged, or the check of the log lines would pass without checking
    // anything.
    ASSERT_FALSE(hooks.lines.empty());
    expectKeyAbsent(shortKey, hooks);

    // An empty key gets ArgumentEmpty rather than the length refusal.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::ArgumentEmpty>([&] { encryptor.setKey({}); }),
              "Invalid parameter value { symmetricKey: empty }");
}

TEST(SymmetricCipher, StoredKeysComeFromTheEnvironment)
{
    YarvoTest::CapturingHooks hooks;
    YarvoTest::ScopedEnvironment environment;
    const SymmetricKey key32 = keyOf(32);
    const SymmetricKey key24 = keyOf(24, 5);
    // Stored keys are read as Base64 from YARVO_STORED_KEY_ followed by the cipher's key length.
    // The 16-byte setting is removed, so AES-128 has none.
    environment.set("YARVO_STORED_KEY_32", base64Of(key32))
        .set("YARVO_STORED_KEY_24", base64Of(key24))
        .unset("YARVO_STORED_KEY_16");
    EXPECT_EQ(storedKeyForCipher("ChaCha20Poly1305"), key32);
    EXPECT_EQ(storedKeyForCipher("AES-192/CBC/PKCS7"), key24);
    EXPECT_EQ(thrownText<Yarvo::Exceptions::ArgumentInvalid>([] { storedKeyForCipher("AES-128/GCM"); }),
              "No hardcoded key is stored for the specified symmetric cipher. { cipherDescriptor: AES-128/GCM }");

    // A setting of the wrong length or no Base64 at all never shows its text.
    const SymmetricKey wrongLength = keyOf(16, 9);
    // A 16-byte key under the 32-byte setting is reported with the same message as a missing key.
    environment.set("YARVO_STORED_KEY_32", base64Of(wrongLength));
    const std::string wrongLengthText =
        thrownText<Yarvo::Exceptions::ArgumentInvalid>([] { storedKeyForCipher("ChaCha20Poly1305"); });
    EXPECT_EQ(wrongLengthText,
              "No hardcoded key is stored for the specified symmetric cipher. { cipherDescriptor: ChaCha20Poly1305 }");
    expectKeyAbsent(wrongLength, wrongLengthText);

    // The appended '%' makes the value invalid Base64, and the decode error shows N/A instead of
    // the text.
    const std::string broken = base64Of(key24) + "%";
    environment.set("YARVO_STORED_KEY_24", broken);
    const std::string brokenText =
        thrownText<Yarvo::Exceptions::ArgumentInvalid>([] { storedKeyForCipher("AES-192/CBC/PKCS7"); });
    EXPECT_EQ(brokenText, "The specified text could not be base-64 decoded. { text: N/A }");
    // No log line may contain the broken setting, nor any of the three keys used.
    for(const YarvoTest::LogLine &line : hooks.lines)
    {
        EXPECT_EQ(line.message.find(broken), std::string::npos) << line.message;
    }
    expectKeyAbsent(key24, hooks);
    expectKeyAbsent(key32, hooks);
    expectKeyAbsent(wrongLength, hooks);
}
