#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "algemeen.h"
#include "temp_program_folder.h"

namespace zorrimo::test {
namespace {

// A save that cannot finish, because the disk fills up or the program is killed while it
// writes, must leave the one saved game whole. The file size limit makes the write fail
// halfway: by default the process is killed then (SIGXFSZ); with the signal ignored the write
// fails as on a full disk.
class InterruptedSaveTest : public DataFolderTest {
protected:
    // Saves a large game in a child process that may write only a few bytes per file.
    // Returns the child's wait status.
    int saveWithFileSizeLimit(bool killOnLimit)
    {
        const pid_t child = fork();
        if (child == 0) {
            if (!killOnLimit)
                std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{16, 16};
            setrlimit(RLIMIT_FSIZE, &limit);
            QStringList list;
            for (int i = 0; i <= 101; ++i)
                list << QString::number(i);
            _exit(SchrijfLijst(dataFile("puzzel5.dat"), list) ? 0 : 3);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    const QByteArray oldSave = "3\r\n2\r\n1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n0\r\n";
};

TEST_F(InterruptedSaveTest, KilledHalfwayLeavesTheOldSaveWhole)
{
    writeBytes(dataFile("puzzel5.dat"), oldSave);
    const int status = saveWithFileSizeLimit(true);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was meant to be killed";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(readBytes(dataFile("puzzel5.dat")), oldSave);
}

TEST_F(InterruptedSaveTest, FullDiskIsReportedAndLeavesTheOldSaveWhole)
{
    writeBytes(dataFile("puzzel5.dat"), oldSave);
    const int status = saveWithFileSizeLimit(false);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the failed save must be reported";
    EXPECT_EQ(readBytes(dataFile("puzzel5.dat")), oldSave);
    EXPECT_EQ(filesInData(), QStringList({"puzzel5.dat"})) << "no half-written file is left behind";
}

} // namespace
} // namespace zorrimo::test
