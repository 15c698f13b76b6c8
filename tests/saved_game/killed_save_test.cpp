#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <numeric>
#include <poll.h>
#include <random>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "algemeen.h"
#include "save_file_cases.h"
#include "save_phases.h"
#include "scratch_folder.h"
#include "temp_program_folder.h"

namespace zorrimo::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKills = 1000;
constexpr SavePhase kTargets[] = {SavePhase::Write, SavePhase::Flush, SavePhase::Rename,
                                  SavePhase::FolderSync};

// Board j of the saves: every size from 3 to 10 in turn, each with its own order and difficulty.
QStringList board(int j)
{
    const int n = 3 + j % 8;
    std::vector<int> order(std::size_t(n * n));
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), std::mt19937(unsigned(j)));
    return savedGame(n, order, QString::number(j % 2));
}

// Where a kill landed: in a phase of the save it was aimed at, or after that save had returned.
enum class Landing { Write, Flush, Rename, FolderSync, AfterTheSave, Count };

const char* const kLandingNames[] = {"in the write", "in the flush", "in the rename", "in the folder's sync",
                                     "after the save had returned"};

// A player's program killed at any moment of a save must leave the save file holding one whole
// board, the one saved before or the one being saved, and no more than one temporary file, which
// the next save clears away. A child process saves boards of every size in a loop and is killed
// with SIGKILL at a random moment inside the write, the flush, the rename or the folder's sync of
// one of its saves.
//
// What a kill leaves is the same on every local file system, so the saves go to a file system in
// memory where the machine has one: a flush to a real disk would make the thousand kills take
// minutes.
class KilledSaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        void* shared =
            mmap(nullptr, sizeof(SaveWatch), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        watch = new (shared) SaveWatch;
    }
    void TearDown() override
    {
        watch->~SaveWatch();
        munmap(watch, sizeof(SaveWatch));
    }

    // Saves board j; false when that failed.
    bool save(int j)
    {
        list.clear();
        list += QStringList(board(j));
        return SchrijfLijst(path(), list);
    }

    // Saves boards first, first + 1, ... until killed.
    [[noreturn]] void saveUntilKilled(int first)
    {
        watchSaves(watch);
        for (int j = first;; ++j) {
            list.clear();
            list += QStringList(board(j));
            watch->saving = j;
            enterPhase(SavePhase::Building);
            const bool saved = SchrijfLijst(path(), list);
            enterPhase(SavePhase::Idle);
            if (!saved)
                _exit(3);
            watch->completed = j;
        }
    }

    // Starts a child that saves from board `first` on, and kills it `delay` after the save of board
    // `aimed` entered `target`. False when the save never got there.
    bool killDuring(int first, int aimed, SavePhase target, Clock::duration delay)
    {
        watch->phase = SavePhase::Idle;
        watch->saving = first - 1;
        watch->completed = first - 1;
        watch->holdAt = target;
        watch->holdSave = aimed;
        watch->holding = false;
        watch->go = false;
        int holding[2];
        if (pipe(holding) != 0)
            return false;
        watch->holdingPipe = holding[1];
        const pid_t child = fork();
        if (child == 0)
            saveUntilKilled(first);
        close(holding[1]);
        pollfd held{holding[0], POLLIN, 0};
        poll(&held, 1, 10000);
        close(holding[0]);
        const auto killAt = Clock::now() + delay;
        watch->go = true;
        while (Clock::now() < killAt)
            ;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        return watch->holding && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    Landing landing() const
    {
        if (watch->saving != watch->holdSave || watch->completed == watch->holdSave)
            return Landing::AfterTheSave;
        switch (watch->phase) {
        case SavePhase::Write:
            return Landing::Write;
        case SavePhase::Flush:
            return Landing::Flush;
        case SavePhase::Rename:
            return Landing::Rename;
        case SavePhase::FolderSync:
            return Landing::FolderSync;
        default:
            return Landing::AfterTheSave;
        }
    }

    // The mean time the child spent in a phase, in nanoseconds; a guess before it was measured.
    std::int64_t meanDuration(SavePhase phase) const
    {
        const std::int64_t count = watch->samples[int(phase)];
        return count ? watch->nanoseconds[int(phase)] / count : 20000;
    }

    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
    QStringList temporaryFiles() const
    {
        QStringList all = files();
        all.removeAll("puzzel5.dat");
        return all;
    }
    QString path() const { return folder.filePath("puzzel5.dat"); }

    ScratchFolder folder{"zorrimo-kill"};
    SaveWatch* watch = nullptr;
    QStringList list;
};

TEST_F(KilledSaveTest, EveryKillLeavesOneWholeBoardAndTheNextSaveClearsUp)
{
    std::mt19937 random(14);
    int last = 0;
    ASSERT_TRUE(save(last));
    int landed[int(Landing::Count)] = {};
    int keptOld = 0, gotNew = 0, leftTemporary = 0;

    for (int k = 0; k < kKills; ++k) {
        SCOPED_TRACE(testing::Message() << "kill " << k);
        const SavePhase target = kTargets[k % std::size(kTargets)];
        const int first = last + 1;
        const auto delay = std::chrono::nanoseconds(
            std::uniform_int_distribution<std::int64_t>(0, meanDuration(target))(random));
        ASSERT_TRUE(killDuring(first, first + int(random() % 3), target, delay))
            << "the save never reached phase " << int(target);
        const Landing at = landing();
        ++landed[int(at)];

        // Once the rename has begun, the board being saved may already be in place.
        const int completed = watch->completed;
        const int saving = watch->saving;
        const bool renaming = watch->phase == SavePhase::Rename || watch->phase == SavePhase::FolderSync ||
                              watch->phase == SavePhase::Idle;
        const QByteArray file = readBytes(path());
        const bool isOld = file == listFile(board(completed));
        const bool isNew = saving != completed && renaming && file == listFile(board(saving));
        ASSERT_TRUE(isOld || isNew) << kLandingNames[int(at)] << " of board " << saving << ": the file holds "
                                    << file.size() << " bytes";
        keptOld += isOld;
        gotNew += isNew;

        const QStringList temporary = temporaryFiles();
        ASSERT_LE(temporary.size(), 1) << temporary.join(' ').toStdString();
        leftTemporary += int(temporary.size());

        last = std::max(completed, saving) + 1;
        ASSERT_TRUE(save(last));
        ASSERT_EQ(temporaryFiles(), QStringList()) << "the next save left them";
        ASSERT_EQ(readBytes(path()), listFile(board(last)));
    }

    std::cout << kKills << " kills: ";
    for (int i = 0; i < int(Landing::Count); ++i)
        std::cout << landed[i] << ' ' << kLandingNames[i] << (i + 1 < int(Landing::Count) ? ", " : ".\n");
    std::cout << "The file held the board saved before " << keptOld << " times and the board being saved "
              << gotNew << " times. " << leftTemporary
              << " kills left a temporary file; the next save cleared it away every time.\n"
              << "Mean phase times: write " << meanDuration(SavePhase::Write) / 1000 << " us, flush "
              << meanDuration(SavePhase::Flush) / 1000 << " us, rename "
              << meanDuration(SavePhase::Rename) / 1000 << " us, folder's sync "
              << meanDuration(SavePhase::FolderSync) / 1000 << " us." << std::endl;
    for (const Landing phase : {Landing::Write, Landing::Flush, Landing::Rename, Landing::FolderSync})
        EXPECT_GE(landed[int(phase)], kKills / 10) << "too few kills " << kLandingNames[int(phase)];
}

} // namespace
} // namespace zorrimo::test
