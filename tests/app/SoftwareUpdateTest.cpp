/*
 * Tests SoftwareUpdate's check against a loopback server. Each parameterised case serves one
 * answer, possibly behind a chain of redirects, and expects exactly one statusChanged, the stated
 * status and newest version, and the stated log warning. Further tests cover a port whose server
 * has closed, two overlapping checks where only the later one may report, and the form of the
 * download and default status URLs.
 */
#include "app/ProductInfo.h"
#include "app/SoftwareUpdate.h"
#include "tests/support/CapturedQtMessages.h"
#include "tests/app/LoopbackHttpServer.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
    using YarvoTest::HttpResponse;
    using YarvoTest::LoopbackHttpServer;

    // The same path as the default status URL's, as DownloadPageIsHttps checks, so the handler can
    // tell the first request from the redirect hops.
    const QString statusPath = "/sdk/latest_version";

    HttpResponse answer(int status, const QByteArray &body, int delayMs = 0)
    {
        return HttpResponse{ status, body, {}, delayMs };
    }

    /// Answers after the given number of redirects: the status path, "/hop/N-1", ..., "/hop/0".
    LoopbackHttpServer::Handler serving(HttpResponse response, int redirects = 0)
    {
        return [response, redirects](const QString &path, int) {
            // section('/', 2) of "/hop/4" is "4"; any other path gives 0 and so the final answer.
            // With redirects 2 the chain is status path, "/hop/1", "/hop/0", which is two 302s
            // before the answer.
            const int hopsLeft = path == statusPath ? redirects : path.section('/', 2).toInt();
            if(hopsLeft == 0)
            {
                return response;
            }
            // A relative Location that the client resolves against the server's own address.
            return HttpResponse{ 302, {}, "/hop/" + QByteArray::number(hopsLeft - 1), 0 };
        };
    }

    struct UpdateCase
    {
        const char *name;
        HttpResponse response;
        int redirects;
        SoftwareUpdate::Status expected;
        // Expected even on a failed check: HtmlPage expects the page's text as the newest version.
        QString newestVersion;
        QString warning; // expected in the log when not empty
    };

    const QByteArray htmlPage = "<html><body>Service unavailable</body></html>";

    // Lets gtest print a failing case by its name rather than by its bytes.
    void PrintTo(const UpdateCase &test, std::ostream *stream)
    {
        *stream << test.name;
    }

    class SoftwareUpdateCheck : public testing::TestWithParam<UpdateCase>
    {};

    TEST_P(SoftwareUpdateCheck, ReportsTheServersAnswer)
    {
        const UpdateCase &test = GetParam();
        LoopbackHttpServer server{ serving(test.response, test.redirects) };
        // Created before the check so that the warning the check logs can be looked up afterwards.
        YarvoTest::CapturedQtMessages messages;
        SoftwareUpdate update{ nullptr, server.url(statusPath) };
        QSignalSpy statusSpy{ &update, &SoftwareUpdate::statusChanged };

        update.check();
        // check only sends the request; the status changes only once a reply or an error arrives.
        EXPECT_EQ(update.status(), SoftwareUpdate::Unknown); // unchanged until the answer
        ASSERT_TRUE(statusSpy.wait(10000));

        EXPECT_EQ(update.status(), test.expected);
        EXPECT_EQ(update.newestVersion(), test.newestVersion);
        // A single emission shows the status went straight to its final value.
        EXPECT_EQ(statusSpy.count(), 1);
        if(!test.warning.isEmpty())
        {
            EXPECT_TRUE(messages.contains(test.warning)) << messages.messages().join('\n').toStdString();
        }
    }

    const QString ownVersion = ProductInfo::versionText;

    // TenRedirects and ElevenRedirects sit on either side of the redirect limit; TextUpToNulByte
    // expects the text before the NUL byte; OversizedBody serves 200 KiB of '9' to pass the reply
    // size limit.
    INSTANTIATE_TEST_SUITE_P(
        Answers,
        SoftwareUpdateCheck,
        testing::Values(
            UpdateCase{ "OwnVersionWithNewline", answer(200, ownVersion.toUtf8() + "\n"), 0, SoftwareUpdate::UpToDate, ownVersion, {} },
            UpdateCase{ "NewerVersion", answer(200, "2.12.0"), 0, SoftwareUpdate::UpdateAvailable, "2.12.0", {} },
            UpdateCase{ "OlderVersion", answer(200, " 2.10.3 \r\n"), 0, SoftwareUpdate::UpToDate, "2.10.3", {} },
            UpdateCase{ "OtherBuildOfSameVersion", answer(200, "2.11.0+12345678-1"), 0, SoftwareUpdate::UpdateAvailable, "2.11.0+12345678-1", {} },
            UpdateCase{ "TextUpToNulByte", answer(200, QByteArray{ "2.12.0\0junk", 11 }), 0, SoftwareUpdate::UpdateAvailable, "2.12.0", {} },
            UpdateCase{ "HtmlPage", answer(200, htmlPage), 0, SoftwareUpdate::Failed, htmlPage, "Failed to convert newestVersion to QVersionNumber" },
            UpdateCase{ "NotFound", answer(404, "missing"), 0, SoftwareUpdate::Failed, {}, "Failed to get software status: HTTP status code was 404." },
            UpdateCase{ "TenRedirects", answer(200, "2.12.0"), 10, SoftwareUpdate::UpdateAvailable, "2.12.0", {} },
            UpdateCase{ "ElevenRedirects", answer(200, "2.12.0"), 11, SoftwareUpdate::Failed, {}, "Failed to get software status: " },
            UpdateCase{ "OversizedBody", answer(200, QByteArray(200 * 1024, '9')), 0, SoftwareUpdate::Failed, {}, "Failed to get software status: The reply is larger than" }),
        [](const auto &info) { return std::string{ info.param.name }; });

    TEST(SoftwareUpdate, NoServerListeningIsAFailedCheck)
    {
        QUrl deadAddress;
        {
            // The server is destroyed at the end of this block, so the check goes to a port whose
            // server has closed.
            LoopbackHttpServer server{ serving(answer(200, "2.12.0")) };
            deadAddress = server.url(statusPath);
        }
        SoftwareUpdate update{ nullptr, deadAddress };
        QSignalSpy statusSpy{ &update, &SoftwareUpdate::statusChanged };
        update.check();
        ASSERT_TRUE(statusSpy.wait(10000));
        EXPECT_EQ(update.status(), SoftwareUpdate::Failed);
    }

    TEST(SoftwareUpdate, OnlyTheLastOfTwoQuickChecksReports)
    {
        // The first answer is slow and would say "update available"; the second says "up to date".
        LoopbackHttpServer server{ [](const QString &, int request) {
            // The first request is answered after 500 ms, so it is still open when the second
            // check starts.
            return request == 1 ? answer(200, "2.12.0", 500) : answer(200, ownVersion.toUtf8());
        } };
        SoftwareUpdate update{ nullptr, server.url(statusPath) };
        QSignalSpy statusSpy{ &update, &SoftwareUpdate::statusChanged };
        QSignalSpy versionSpy{ &update, &SoftwareUpdate::newestVersionChanged };

        update.check();
        // Waiting until the first request reached the server makes sure the second check really
        // overlaps it.
        QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(), 1, 5000);
        update.check();
        ASSERT_TRUE(statusSpy.wait(10000));
        // 1000 ms is longer than the first answer's 500 ms delay, so the counts below include
        // anything that answer could still emit.
        QTest::qWait(1000); // long enough for the abandoned first answer to have arrived

        EXPECT_EQ(statusSpy.count(), 1);
        EXPECT_EQ(versionSpy.count(), 1);
        EXPECT_EQ(update.status(), SoftwareUpdate::UpToDate);
        EXPECT_EQ(update.newestVersion(), ownVersion);
    }

    TEST(SoftwareUpdate, DownloadPageIsHttps)
    {
        // A null status URL is enough, since only the download link and the default URL are read.
        const SoftwareUpdate update{ nullptr, QUrl{} };
        EXPECT_EQ(QUrl{ update.softwareDownloadUrl() }.scheme(), "https");
        EXPECT_EQ(SoftwareUpdate::defaultStatusUrl().path(), statusPath);
    }
} // namespace
