#include <QMenu>
#include <QMenuBar>

#include "game_screen_fixture.h"

namespace zorrimo::test {
namespace {

struct Item {
    const char* name;
    const char* caption; // empty for a separator line
    bool checked = false;
};

void expectItems(const QMenu* menu, const std::vector<Item>& expected)
{
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size())) << menu->objectName().toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QAction* action = actions[static_cast<qsizetype>(i)];
        const Item& item = expected[i];
        SCOPED_TRACE(item.name);
        EXPECT_EQ(action->objectName().toStdString(), item.name);
        EXPECT_EQ(action->isSeparator(), std::string(item.caption).empty());
        if (!action->isSeparator()) {
            EXPECT_EQ(action->text().toStdString(), item.caption);
        }
        EXPECT_TRUE(action->isEnabled());
        EXPECT_EQ(action->isChecked(), item.checked);
    }
}

using MenuTree = GameScreenTest;

TEST_F(MenuTree, HasOneTitleWithEveryItemInOrder)
{
    const QList<QAction*> titles = form->menuBar->actions();
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles[0], form->mnuMenu);
    EXPECT_EQ(form->mnuMenu->text().toStdString(), "Menu : dit spel gebruiken");

    expectItems(form->mnuMenu->menu(), {{"mnuMoeilijkheidsgraad", "Moeilijkheidsgraad"},
                                        {"mnuNiveau0", "Niveau"},
                                        {"tussenlijn2", ""},
                                        {"mnuOpslaan", "Dit spel bewaren"},
                                        {"mnuOpenen", "Vorig spel openen"},
                                        {"tussenlijn3", ""},
                                        {"mnuHelp", "Hulp bij dit spel"},
                                        {"mnuMuziek", "Muziek aan / uit"},
                                        {"tussenlijn4", ""},
                                        {"mnuIntro", "Intro"},
                                        {"mnuInfo", "Info KAVLUN"},
                                        {"tussenlijn5", ""},
                                        {"mnuStoppen", "Stoppen"}});
    expectItems(form->mnuMoeilijkheidsgraad->menu(),
                {{"mnuMoeilijkheid(0)", "Beginneling", true}, {"mnuMoeilijkheid(1)", "Voor experts"}});
    expectItems(form->mnuNiveau0->menu(), {{"mnuNiveau(1)", "3 x 3 vakjes", true},
                                           {"mnuNiveau(2)", "4 x 4 vakjes"},
                                           {"mnuNiveau(3)", "5 x 5 vakjes"},
                                           {"mnuNiveau(4)", "6 x 6 vakjes"},
                                           {"mnuNiveau(5)", "7 x 7 vakjes"},
                                           {"mnuNiveau(6)", "8 x 8 vakjes"},
                                           {"mnuNiveau(7)", "9 x 9 vakjes"},
                                           {"mnuNiveau(8)", "10 x 10 vakjes"}});
}

TEST_F(MenuTree, ArraysReachTheirItemsByIndexOnly)
{
    EXPECT_EQ(form->mnuNiveau(8)->text().toStdString(), "10 x 10 vakjes");
    EXPECT_EQ(form->findChild<QAction*>("mnuNiveau(3)"), form->mnuNiveau(3));
    EXPECT_THROW(form->mnuNiveau(0), std::out_of_range);
    EXPECT_THROW(form->mnuMoeilijkheid(2), std::out_of_range);
    EXPECT_THROW(form->lblVakje(101), std::out_of_range);
}

TEST_F(MenuTree, StaysTheSameThroughTheLoad)
{
    form->Form_Load();
    EXPECT_TRUE(form->mnuMoeilijkheid(0)->isChecked());
    EXPECT_FALSE(form->mnuMoeilijkheid(1)->isChecked());
    EXPECT_TRUE(form->mnuNiveau(1)->isChecked());
    for (int i = 2; i <= 8; ++i)
        EXPECT_FALSE(form->mnuNiveau(i)->isChecked()) << i;
    for (QAction* item :
         {form->mnuMoeilijkheidsgraad, form->mnuNiveau0, form->mnuNiveau(1), form->mnuOpslaan,
          form->mnuOpenen, form->mnuHelp, form->mnuMuziek, form->mnuIntro, form->mnuInfo, form->mnuStoppen})
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
}

} // namespace
} // namespace zorrimo::test
