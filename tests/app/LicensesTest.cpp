/*
 * Tests Licenses, which loads its own licence file plus every file under "third-party" from a
 * folder, or from compiled-in resources when none is given, as LegalLicense children of itself.
 * The tests cover titles made from file names, case-insensitive order, folders being skipped, text
 * cut at a NUL byte, and errors for an empty third-party folder or a missing own licence.
 */
#include "app/LegalLicense.h"
#include "app/Licenses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
    QStringList namesOf(const QList<QObject *> &licenses)
    {
        QStringList names;
        for(QObject *license : licenses)
        {
            names.append(qobject_cast<LegalLicense *>(license)->name());
        }
        return names;
    }

    QString nameOf(QObject *license)
    {
        return qobject_cast<LegalLicense *>(license)->name();
    }

    QString textOf(QObject *license)
    {
        return qobject_cast<LegalLicense *>(license)->text();
    }

    /// A licence folder of the given third-party files, each holding its own name as text.
    class LicenseFolder
    {
    public:
        // The temporary folder and everything written into it are removed when the object is
        // destroyed.
        explicit LicenseFolder(const QStringList &thirdPartyFiles)
        {
            QDir{ m_folder.path() }.mkdir("third-party");
            write("Yarvo_Software_License.txt", "ours");
            for(const QString &file : thirdPartyFiles)
            {
                // Each file holds its own name, so a text shows which file it was read from.
                write("third-party/" + file, file.toUtf8());
            }
        }

        void write(const QString &relativePath, const QByteArray &content) const
        {
            QFile file{ path() + "/" + relativePath };
            // ASSERT in a void function only returns from it; the caller continues.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        QString path() const
        {
            return m_folder.path();
        }

    private:
        QTemporaryDir m_folder;
    };

    TEST(Licenses, TitleIsTheFileNameUpToItsFirstDotWithBlanksForUnderscores)
    {
        // "/x/a_b.c.txt" becomes "a_b.c.txt", then "a_b" up to the first dot, then "a b"; hyphens
        // are left as they are.
        const std::pair<QString, QString> cases[] = {
            { ":/licenses/Yarvo_Software_License.txt", "Yarvo Software License" },
            { "Some_Library.txt", "Some Library" },
            { "/x/a_b.c.txt", "a b" },
            { "yaml-cpp.txt", "yaml-cpp" },
        };
        for(const auto &[path, title] : cases)
        {
            EXPECT_EQ(Licenses::titleOf(path), title) << path.toStdString();
        }
    }

    TEST(Licenses, ThirdPartyLicencesAreInFileNameOrderIgnoringCase)
    {
        const LicenseFolder folder{ { "b.txt", "A.txt", "c.txt", "Some_Library.txt" } };
        QDir{ folder.path() }.mkdir("third-party/a_folder_is_no_licence");
        const Licenses licenses{ nullptr, folder.path() };

        EXPECT_EQ(nameOf(licenses.yarvo()), "Yarvo Software License");
        EXPECT_EQ(textOf(licenses.yarvo()), "ours");
        // Case is ignored, so "A" sorts before "b", and the subfolder adds no entry.
        EXPECT_EQ(namesOf(licenses.thirdParty()), (QStringList{ "A", "b", "c", "Some Library" }));
        EXPECT_EQ(textOf(licenses.thirdParty().at(1)), "b.txt");
        EXPECT_EQ(licenses.yarvo()->parent(), &licenses);
    }

    TEST(Licenses, TextEndsAtTheFirstNulByte)
    {
        const LicenseFolder folder{ { "A.txt" } };
        // The explicit length of 9 keeps the embedded NUL and the bytes after it in the file.
        folder.write("third-party/A.txt", QByteArray{ "text\0rest", 9 });
        const Licenses licenses{ nullptr, folder.path() };
        EXPECT_EQ(textOf(licenses.thirdParty().at(0)), "text");
    }

    TEST(Licenses, EmptyThirdPartyFolderIsAnInternalError)
    {
        const LicenseFolder folder{ {} };
        try
        {
            const Licenses licenses{ nullptr, folder.path() };
            FAIL() << "no error";
        }
        catch(const std::runtime_error &e)
        {
            EXPECT_STREQ(e.what(), "Internal error: No files were found in the third-party licenses directory.");
        }
    }

    TEST(Licenses, MissingOwnLicenceNamesTheFile)
    {
        const LicenseFolder folder{ { "A.txt" } };
        QFile::remove(folder.path() + "/Yarvo_Software_License.txt");
        try
        {
            const Licenses licenses{ nullptr, folder.path() };
            FAIL() << "no error";
        }
        catch(const std::runtime_error &e)
        {
            // The message carries the full path of the missing file.
            EXPECT_EQ(e.what(), "Unable to load file " + folder.path().toStdString() + "/Yarvo_Software_License.txt.");
        }
    }

    TEST(Licenses, CompiledInLicencesOfEverythingTheProgramContains)
    {
        // With no folder the licences come from the compiled-in resources.
        const Licenses licenses{ nullptr };
        EXPECT_EQ(nameOf(licenses.yarvo()), "Yarvo Software License");
        EXPECT_EQ(namesOf(licenses.thirdParty()),
                  (QStringList{ "Boost", "Botan", "Eigen", "fmt", "GLEW", "GNU General Public License 3",
                                "GNU Lesser General Public License 3", "Qt", "Ubuntu Font License", "yaml-cpp" }));
        for(QObject *license : licenses.thirdParty())
        {
            // Over 100 characters shows each compiled-in text has real content.
            EXPECT_GT(textOf(license).size(), 100) << nameOf(license).toStdString();
        }
    }
} // namespace
