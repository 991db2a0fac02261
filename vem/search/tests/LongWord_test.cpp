#include "search/tests/SampleSearchWindow.h"

#include "rules/settings/Options.h"
#include "rules/text/Text.h"

#include <QTimer>

namespace {

// A pasted word of 64 KiB and Enter, with the search on likeness off and on: what the user
// types meanwhile reaches the filter box, and the Enter typed after it lists that text.
TEST_F(SampleSearchWindowTest, TextTypedDuringALongWordsLookUpIsAnsweredAfterIt) {
    QString woord(65536, QChar('a'));
    for (int i = 0; i < woord.size(); i += 7)
        woord[i] = QChar('a' + i % 26);
    for (bool gelijkenis : {false, true}) {
        SCOPED_TRACE(gelijkenis ? "likeness on" : "likeness off");
        main.SetOption(Option::SimilaritySearch, gelijkenis);
        zoeken->txtFilter->setText(woord);
        bool getypt = false;
        QTimer::singleShot(0, zoeken->txtFilter, [&] {
            QTest::keyClick(zoeken->txtFilter, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(zoeken->txtFilter, "leraar");
            QTest::keyClick(zoeken->txtFilter, Qt::Key_Return);
            getypt = true;
        });
        QTest::keyClick(zoeken->txtFilter, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return getypt && zoeken->txtFilter->text() == "leraar"; }, 30000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Educations().empty(); }, 30000));
        const std::vector<int32_t> lijst = Educations();
        Search("leraar");
        EXPECT_EQ(Educations(), lijst) << "the list is the one for the text typed after the long word";
    }
}

} // namespace
