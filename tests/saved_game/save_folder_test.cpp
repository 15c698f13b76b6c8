#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <optional>

#include "saved_game.h"

namespace zorrimo {
namespace {

// Sets an environment variable, or clears it, for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<QByteArray> value)
        : name_(name), old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        set(value);
    }
    ~ScopedVariable() { set(old_); }

private:
    void set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }

    const char* name_;
    std::optional<QByteArray> old_;
};

TEST(PlayerDataFolder, FollowsXdgDataHomeElseTheHomeFolder)
{
    struct Case {
        std::optional<QByteArray> dataHome;
        const char* folder;
    };
    const Case cases[] = {
        {std::nullopt, "/home/speler/.local/share/zorrimo"},
        {"", "/home/speler/.local/share/zorrimo"},
        {"/data/of speler", "/data/of speler/zorrimo"},
        {"relative/share", "/home/speler/.local/share/zorrimo"},
    };
    const ScopedVariable home("HOME", "/home/speler");
    for (const Case& c : cases) {
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(playerDataFolder(), c.folder) << (c.dataHome ? c.dataHome->constData() : "(unset)");
    }
}

TEST(SaveFolder, AGamePlayedFromItsOwnFolderSavesBesideTheProgram)
{
    const ScopedVariable dataHome("XDG_DATA_HOME", "/data/of speler");
    const SaveFolder folder = saveFolder();
    EXPECT_EQ(folder.path, QCoreApplication::applicationDirPath());
    EXPECT_FALSE(folder.madeOnFirstSave);
}

} // namespace
} // namespace zorrimo
