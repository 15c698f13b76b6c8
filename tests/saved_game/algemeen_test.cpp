#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>

#include "algemeen.h"
#include "temp_program_folder.h"

namespace zorrimo::test {
namespace {

using AlgemeenTest = DataFolderTest;

TEST_F(AlgemeenTest, WritesOneLineAnItemAndReadsThemBack)
{
    QStringList list;
    list += QStringList({"3", "2", "1", "3", "4", "5", "6", "7", "8", "9", "0"});
    const QString path = dataFile("puzzel5.dat");
    ASSERT_TRUE(SchrijfLijst(path, list));
    EXPECT_EQ(readBytes(path), QByteArray("3\r\n2\r\n1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n0\r\n"));
    EXPECT_EQ(readBytes(path).size(), 33);
    EXPECT_EQ(list.count(), 11) << "the list is left as it was";

    QStringList back;
    back << "already there";
    ASSERT_TRUE(LeesLijst(path, back));
    EXPECT_EQ(back,
              QStringList({"already there", "3", "2", "1", "3", "4", "5", "6", "7", "8", "9", "0"}));
}

TEST_F(AlgemeenTest, EmptyListGivesAnEmptyFileAndAnEmptyFileNoItems)
{
    QStringList list;
    const QString path = dataFile("leeg.dat");
    ASSERT_TRUE(SchrijfLijst(path, list));
    EXPECT_TRUE(BestandBestaat(path));
    EXPECT_EQ(readBytes(path), QByteArray());
    ASSERT_TRUE(LeesLijst(path, list));
    EXPECT_EQ(list.count(), 0);
}

TEST_F(AlgemeenTest, ReadsItemsByTheListFileRules)
{
    struct Case {
        const char* bytes;
        QStringList items;
    };
    const Case cases[] = {
        {"H\r\n", {"H"}},       {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}}, {"1,2\r\n3\r\n", {"1", "2", "3"}},
        {"   7\r\n", {"7"}},    {"\"x, y\"\r\nz\r\n", {"x, y", "z"}},
        {"\r\n\r\n", {"", ""}}, {"a,\r\n", {"a", ""}},
    };
    for (const Case& c : cases) {
        const QString path = dataFile("items.dat");
        writeBytes(path, c.bytes);
        QStringList list;
        ASSERT_TRUE(LeesLijst(path, list));
        EXPECT_EQ(list, c.items) << c.bytes;
    }
}

TEST_F(AlgemeenTest, WritesWhatAPlainLineCannotCarryInQuotes)
{
    struct Case {
        QString item;
        QByteArray line;
    };
    const Case cases[] = {
        {"12", "12\r\n"},       {"H", "H\r\n"},
        {"", "\r\n"},           {"7 ", "7 \r\n"},
        {"a\"b", "a\"b\r\n"},   {"x, y", "\"x, y\"\r\n"},
        {" 7", "\" 7\"\r\n"},   {"\t7", "\"\t7\"\r\n"},
        {"\r8", "\"\r8\"\r\n"}, {"1\r\n2", "\"1\r\n2\"\r\n"},
    };
    QStringList list;
    QByteArray expected;
    for (const Case& c : cases) {
        list << c.item;
        expected += c.line;
    }
    const QString path = dataFile("items.dat");
    ASSERT_TRUE(SchrijfLijst(path, list));
    EXPECT_EQ(readBytes(path), expected);
    QStringList back;
    ASSERT_TRUE(LeesLijst(path, back));
    EXPECT_EQ(back, list);
}

TEST_F(AlgemeenTest, UnreadableFileAppendsNothing)
{
    QStringList list;
    list << "kept";
    EXPECT_FALSE(LeesLijst(dataFile("missing.dat"), list));
    EXPECT_FALSE(LeesLijst(dataFolder(), list));
    EXPECT_EQ(list, QStringList({"kept"}));
}

TEST_F(AlgemeenTest, OnlyOrdinaryFilesExist)
{
    writeBytes(dataFile("puzzel5.dat"), "3\r\n");
    writeBytes(dataFile(".verborgen"), "3\r\n");
    QDir().mkpath(dataFile("map"));
    ASSERT_EQ(mkfifo(dataFile("pijp").toLocal8Bit().constData(), 0600), 0);
    QFile::link(dataFile("puzzel5.dat"), dataFile("link.dat"));
    QFile::link(dataFile("weg.dat"), dataFile("kapot.dat"));
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A socket path must be short, so it lives in the temporary folder.
    const QString socketFile = QDir::tempPath() + QString("/zorrimo-%1.sock").arg(getpid());
    QFile::remove(socketFile);
    const QByteArray socketPath = socketFile.toLocal8Bit();
    ASSERT_LT(static_cast<size_t>(socketPath.size()), sizeof(address.sun_path));
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    struct Case {
        QString path;
        bool exists;
    };
    const Case cases[] = {
        {dataFile("puzzel5.dat"), true},
        {dataFile("link.dat"), true},
        {"", false},
        {dataFile("weg.dat"), false},
        {dataFile(".verborgen"), false},
        {dataFile("map"), false},
        {dataFile("pijp"), false},
        {socketFile, false},
        {"/dev/null", false},
        {dataFile("kapot.dat"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BestandBestaat(c.path), c.exists) << c.path.toStdString();
    close(sock);
    QFile::remove(socketFile);
}

TEST_F(AlgemeenTest, FailedWriteIsReportedAndKeepsTheOldFile)
{
    QStringList list;
    list += QStringList({"4", "1"});
    const QString path = dataFile("puzzel5.dat");
    writeBytes(path, "oud\r\n");

    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    EXPECT_FALSE(SchrijfLijst(path, list)) << "a read-only save is not replaced";
    EXPECT_EQ(readBytes(path), QByteArray("oud\r\n"));

    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QDir(dataFolder()).removeRecursively();
    EXPECT_FALSE(SchrijfLijst(path, list)) << "no Data folder";
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QDir(dataFolder()).exists()) << "the Data folder is never created";
}

TEST_F(AlgemeenTest, ReplacesWhatALinkPointsToAndKeepsThePermissions)
{
    QStringList list;
    list += QStringList({"3", "0"});
    const QString target = dataFile("echt.dat");
    const QString link = dataFile("puzzel5.dat");
    writeBytes(target, "oud\r\n");
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(target, link));

    ASSERT_TRUE(SchrijfLijst(link, list));
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link stays a link";
    EXPECT_EQ(readBytes(target), QByteArray("3\r\n0\r\n"));
    const QFile::Permissions forThisUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFile::permissions(target) & ~forThisUser, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(filesInData(), QStringList({"echt.dat", "puzzel5.dat"}));
}

TEST_F(AlgemeenTest, ClearsAwayWhatAnInterruptedSaveLeft)
{
    QStringList list;
    list += QStringList({"4", "1"});
    const QString path = dataFile("puzzel5.dat");
    const QString elsewhere = dataFile("ander.dat");
    writeBytes(elsewhere, "niet van ons\r\n");
    struct Case {
        const char* what;
        std::function<void(const QString&)> leave;
    };
    const Case cases[] = {
        {"half a save", [](const QString& tmp) { writeBytes(tmp, "4\r\n1"); }},
        {"a read-only file",
         [](const QString& tmp) {
             writeBytes(tmp, "4\r\n");
             QFile::setPermissions(tmp, QFile::ReadOwner);
         }},
        {"a link to another file", [&](const QString& tmp) { QFile::link(elsewhere, tmp); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.leave(path + ".tmp");
        ASSERT_TRUE(SchrijfLijst(path, list));
        EXPECT_EQ(readBytes(path), QByteArray("4\r\n1\r\n"));
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(readBytes(elsewhere), QByteArray("niet van ons\r\n"));
        EXPECT_EQ(filesInData(), QStringList({"ander.dat", "puzzel5.dat"}));
    }
}

} // namespace
} // namespace zorrimo::test
