#pragma once

#include <botan/secmem.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Botan
{
    class Cipher_Mode;
    class RandomNumberGenerator;
} // namespace Botan

// Holders of a symmetric cipher for the secret values of data-model records, on Botan 2. A holder
// always has a cipher mode: a descriptor the library does not know fails its construction. The
// key copy lives in memory that is wiped when it is freed, and no message or log line ever holds
// a key.
namespace Yarvo::Detail
{
    /// Key bytes, in memory that is wiped when it is freed.
    using SymmetricKey = Botan::secure_vector<std::uint8_t>;

    inline constexpr const char *defaultCipherDescriptor = "AES-192/CBC/PKCS7";

    /// What both holders keep: the descriptor, the cipher mode of their direction and the key.
    class SymmetricCipherMode
    {
    public:
        enum class Direction
        {
            encryption,
            decryption,
        };

        /// Runtime, nesting the library's failure if there is one, when no mode can be created.
        SymmetricCipherMode(const std::string &cipherDescriptor, Direction direction);
        ~SymmetricCipherMode();
        SymmetricCipherMode(SymmetricCipherMode &&) noexcept;
        SymmetricCipherMode &operator=(SymmetricCipherMode &&) noexcept;

        /// Checks the key's length against the mode before anything changes; a refused key names
        /// the descriptor, never the key.
        void setKey(const SymmetricKey &key);

    private:
        Direction m_direction;
        std::string m_descriptor;
        std::unique_ptr<Botan::Cipher_Mode> m_mode;
        std::optional<SymmetricKey> m_key;
    };

    class SymmetricEncryptor
    {
    public:
        SymmetricEncryptor();
        explicit SymmetricEncryptor(const std::string &cipherDescriptor);
        SymmetricEncryptor(const std::string &cipherDescriptor, const SymmetricKey &key);
        ~SymmetricEncryptor();
        SymmetricEncryptor(SymmetricEncryptor &&) noexcept;
        SymmetricEncryptor &operator=(SymmetricEncryptor &&) noexcept;

        /// Sets the key, replacing an earlier one (see SymmetricCipherMode::setKey).
        void setKey(const SymmetricKey &key);

    private:
        std::unique_ptr<Botan::RandomNumberGenerator> m_random;
        SymmetricCipherMode m_cipher;
    };

    class SymmetricDecryptor
    {
    public:
        SymmetricDecryptor();
        explicit SymmetricDecryptor(const std::string &cipherDescriptor);
        SymmetricDecryptor(const std::string &cipherDescriptor, const SymmetricKey &key);

        /// Sets the key, replacing an earlier one (see SymmetricCipherMode::setKey).
        void setKey(const SymmetricKey &key);

    private:
        SymmetricCipherMode m_cipher;
    };

    /// The cipher's key length in bytes: its longest key, or its shortest when the longest
    /// exceeds 64 bytes. ArgumentInvalid for an empty or unparsable descriptor, ArgumentNullPtr
    /// for a name the library does not know.
    std::size_t keyLengthForCipher(const std::string &cipherDescriptor);

    /// The stored key of the cipher's key length, from the setting YARVO_STORED_KEY_16, _24 or _32
    /// (Base64 text). ArgumentInvalid naming the descriptor when no key of that length is set.
    SymmetricKey storedKeyForCipher(const std::string &cipherDescriptor);
} // namespace Yarvo::Detail
