/*
 * Wraps Botan 2 cipher modes for encrypting and decrypting with symmetric keys, and finds key
 * lengths and stored keys for a cipher descriptor. Both the encryptor and the decryptor hold a
 * SymmetricCipherMode, which creates the Botan mode for its direction in its constructor and
 * checks and installs keys. The three-argument constructors delegate to the one-argument
 * constructor first and set the key afterwards, so the mode always exists before a key arrives.
 * storedKeyForCipher first asks keyLengthForCipher for the length, then reads the matching
 * environment setting as Base64 and accepts it only when the decoded length matches.
 */
#include "sdk/common/SymmetricCipher.h"

#include "sdk/common/ByteText.h"
#include "sdk/common/Exception.h"

#include <botan/auto_rng.h>
#include <botan/cipher_mode.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <exception>
#include <utility>

namespace Yarvo::Detail
{
    namespace
    {
        // The Botan direction and the two failure texts for one direction, so the constructor and
        // setKey can build their errors without branching on the direction.
        struct DirectionTraits
        {
            Botan::Cipher_Dir botanDirection;
            const char *creationFailure;
            const char *keyFailure;
        };

        DirectionTraits traitsOf(SymmetricCipherMode::Direction direction)
        {
            if(direction == SymmetricCipherMode::Direction::encryption)
            {
                return { Botan::ENCRYPTION,
                         "Failed to create a symmetric encryptor with the specified cipher mode. ",
                         "Failed to set the encryption key." };
            }
            return { Botan::DECRYPTION,
                     "Failed to create a symmetric decryptor with the specified cipher mode",
                     "Failed to set the decryption key" };
        }

        /// The settings that hold the stored keys, by key length.
        struct StoredKeySetting
        {
            std::size_t keyLength;
            const char *environmentVariable;
        };

        // Lengths in bytes: 16, 24 and 32 bytes are 128, 192 and 256 bits.
        constexpr std::array<StoredKeySetting, 3> storedKeySettings{ {
            { 16, "YARVO_STORED_KEY_16" },
            { 24, "YARVO_STORED_KEY_24" },
            { 32, "YARVO_STORED_KEY_32" },
        } };
    } // namespace

    SymmetricCipherMode::SymmetricCipherMode(const std::string &cipherDescriptor, Direction direction)
        : m_direction{ direction }
        , m_descriptor{ cipherDescriptor }
    {
        const DirectionTraits traits = traitsOf(direction);
        try
        {
            // Botan can throw for a malformed descriptor or return null for an unknown one; both
            // cases raise the same Runtime error, the thrown case with the library's exception
            // nested inside.
            m_mode = Botan::Cipher_Mode::create(m_descriptor, traits.botanDirection);
        }
        catch(...)
        {
            std::throw_with_nested(Exceptions::Runtime{ traits.creationFailure });
        }
        if(!m_mode)
        {
            throw Exceptions::Runtime{ traits.creationFailure };
        }
    }

    SymmetricCipherMode::~SymmetricCipherMode() = default;
    SymmetricCipherMode::SymmetricCipherMode(SymmetricCipherMode &&) noexcept = default;
    SymmetricCipherMode &SymmetricCipherMode::operator=(SymmetricCipherMode &&) noexcept = default;

    void SymmetricCipherMode::setKey(const SymmetricKey &key)
    {
        if(key.empty())
        {
            throw Exceptions::ArgumentEmpty{ "symmetricKey" };
        }
        // Rejects the key before set_key runs, so a wrong length leaves the mode and any earlier
        // key untouched; the context shows "N/A" so the key bytes never reach the message.
        if(!m_mode->valid_keylength(key.size()))
        {
            throw Exceptions::ArgumentInvalid{
                fmt::format("The length of the symmetric key was invalid given the selected symmetric cipher: '{}'",
                            m_descriptor),
                ArgumentContext{ argumentName("symmetricKey"), "N/A" }
            };
        }
        try
        {
            m_mode->set_key(key);
            // The copy is stored only after Botan accepts the key, so if set_key throws, m_key
            // still holds the previous key or stays empty.
            m_key = key;
        }
        catch(...)
        {
            std::throw_with_nested(Exceptions::Runtime{ traitsOf(m_direction).keyFailure });
        }
    }

    SymmetricEncryptor::SymmetricEncryptor()
        : SymmetricEncryptor{ defaultCipherDescriptor }
    {}

    SymmetricEncryptor::SymmetricEncryptor(const std::string &cipherDescriptor)
        : m_random{ std::make_unique<Botan::AutoSeeded_RNG>() }
        , m_cipher{ cipherDescriptor, SymmetricCipherMode::Direction::encryption }
    {}

    SymmetricEncryptor::SymmetricEncryptor(const std::string &cipherDescriptor, const SymmetricKey &key)
        : SymmetricEncryptor{ cipherDescriptor }
    {
        setKey(key);
    }

    SymmetricEncryptor::~SymmetricEncryptor() = default;
    SymmetricEncryptor::SymmetricEncryptor(SymmetricEncryptor &&) noexcept = default;
    SymmetricEncryptor &SymmetricEncryptor::operator=(SymmetricEncryptor &&) noexcept = default;

    void SymmetricEncryptor::setKey(const SymmetricKey &key)
    {
        m_cipher.setKey(key);
    }

    SymmetricDecryptor::SymmetricDecryptor()
        : SymmetricDecryptor{ defaultCipherDescriptor }
    {}

    SymmetricDecryptor::SymmetricDecryptor(const std::string &cipherDescriptor)
        : m_cipher{ cipherDescriptor, SymmetricCipherMode::Direction::decryption }
    {}

    SymmetricDecryptor::SymmetricDecryptor(const std::string &cipherDescriptor, const SymmetricKey &key)
        : SymmetricDecryptor{ cipherDescriptor }
    {
        setKey(key);
    }

    void SymmetricDecryptor::setKey(const SymmetricKey &key)
    {
        m_cipher.setKey(key);
    }

    std::size_t keyLengthForCipher(const std::string &cipherDescriptor)
    {
        const ArgumentContext context{ argumentName("cipherDescriptor"), cipherDescriptor };
        if(cipherDescriptor.empty())
        {
            throw Exceptions::ArgumentInvalid{ "The cipher descriptor cannot be empty.", context };
        }
        std::unique_ptr<Botan::Cipher_Mode> mode;
        try
        {
            // The mode is only built to query key lengths, so the direction chosen here does not
            // affect the result.
            mode = Botan::Cipher_Mode::create(cipherDescriptor, Botan::ENCRYPTION);
        }
        catch(...)
        {
            throw Exceptions::ArgumentInvalid{ "Did not recognize the specified symmetric cipher.", context };
        }
        if(!mode)
        {
            throw Exceptions::ArgumentNullPtr{ "symmetricCipher" };
        }
        constexpr std::size_t longestUsableKey = 64;
        const std::size_t maximum = mode->maximum_keylength();
        // A mode whose longest key is 24 bytes gives 24; one whose longest key is 96 bytes and
        // shortest 16 gives 16.
        return maximum > longestUsableKey ? mode->minimum_keylength() : maximum;
    }

    SymmetricKey storedKeyForCipher(const std::string &cipherDescriptor)
    {
        const std::size_t keyLength = keyLengthForCipher(cipherDescriptor);
        for(const StoredKeySetting &setting : storedKeySettings)
        {
            if(setting.keyLength != keyLength)
            {
                continue;
            }
            // A missing setting or a decoded key of the wrong length ends the search at once, so
            // both lead to the same ArgumentInvalid as a length with no setting at all.
            const char *text = std::getenv(setting.environmentVariable);
            if(text == nullptr)
            {
                break;
            }
            SymmetricKey key = base64DecodeSecret(text);
            if(key.size() != keyLength)
            {
                break;
            }
            return key;
        }
        throw Exceptions::ArgumentInvalid{ "No hardcoded key is stored for the specified symmetric cipher.",
                                           ArgumentContext{ argumentName("cipherDescriptor"), cipherDescriptor } };
    }
} // namespace Yarvo::Detail
