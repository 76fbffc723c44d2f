#include "bands/viewer.h"

#include "bands/generator.h"
#include "test_support.h"

#include "support/message_guard.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace orvex::bands {

void PrintTo(const ViewPlace& place, std::ostream* os) {
    *os << "page " << place.page << " at (" << place.scroll.x() << ", " << place.scroll.y() << ")";
}

namespace {

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::vector<db::Value>> data;
        for (int i = 1; i <= 12; ++i) data.push_back({i});
        rows_ = test::rows({"N"}, std::move(data));
        report_.page = PageSetup{QString(), 200, 100, 10, 10, 10, 10};
        report_.pipeline = &rows_;
        report_.detail.height = 20;  // four rows a page: three pages
        report_.detail.addDataText("n", {0, 0, 20, 5}, "N");
    }
    db::ResultSet rows_;
    Report report_;
};

TEST_F(ViewerTest, GeneratesTheAttachedReportAndPages) {
    Viewer viewer;
    viewer.resize(800, 600);
    QSignalSpy pages(&viewer, &Viewer::pageChanged);
    QSignalSpy statuses(&viewer, &Viewer::statusChanged);
    EXPECT_EQ(viewer.absolutePageNo(), 0);

    viewer.setReport(&report_);
    viewer.generate();
    ASSERT_EQ(viewer.pageCount(), 3);
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(pages.at(0).at(0).toInt(), 1);
    ASSERT_GE(statuses.count(), 2);
    EXPECT_EQ(statuses.at(0).at(0).toString(), "Gerando relatório...");
    EXPECT_EQ(viewer.status(), "Página 1 de 3");

    struct Step {
        std::function<void()> action;
        int page;
    };
    const Step steps[] = {
        {[&] { viewer.nextPage(); }, 2},  {[&] { viewer.lastPage(); }, 3},
        {[&] { viewer.nextPage(); }, 3},  {[&] { viewer.priorPage(); }, 2},
        {[&] { viewer.firstPage(); }, 1}, {[&] { viewer.priorPage(); }, 1},
        {[&] { viewer.gotoPage(3); }, 3}, {[&] { viewer.gotoPage(99); }, 3},
        {[&] { viewer.gotoPage(0); }, 1}, {[&] { viewer.gotoPage(-5); }, 1},
    };
    pages.clear();
    int last = 1;
    int changes = 0;
    for (const Step& s : steps) {
        s.action();
        EXPECT_EQ(viewer.absolutePageNo(), s.page);
        EXPECT_EQ(viewer.status(), QString("Página %1 de 3").arg(s.page));
        if (s.page != last) ++changes;
        last = s.page;
    }
    EXPECT_EQ(pages.count(), changes);  // only real changes are signalled
}

TEST_F(ViewerTest, ZoomsToPercentPageWidthAndWholePage) {
    Viewer viewer;
    viewer.resize(800, 600);
    viewer.setDocument(std::make_shared<const Document>(generate(report_)));
    // Starts at page width, percentage 100.
    EXPECT_EQ(viewer.zoomSetting(), Viewer::ZoomSetting::PageWidth);
    EXPECT_EQ(viewer.zoomPercentage(), 100);

    const double pageWidth = viewer.pixelsPerMm() * 200;
    const int bar = viewer.verticalScrollBar()->sizeHint().width();
    EXPECT_NEAR(pageWidth + 60, viewer.maximumViewportSize().width() - bar, 2);

    viewer.setZoomSetting(Viewer::ZoomSetting::WholePage);
    const QSize area = viewer.maximumViewportSize();
    const double s = viewer.pixelsPerMm();
    EXPECT_LE(200 * s + 60, area.width() + 1);
    EXPECT_LE(100 * s + 60, area.height() + 1);
    EXPECT_TRUE(std::abs(200 * s + 60 - area.width()) < 1 ||
                std::abs(100 * s + 60 - area.height()) < 1);

    viewer.setZoomPercentage(50);
    EXPECT_EQ(viewer.zoomSetting(), Viewer::ZoomSetting::Percentage);
    EXPECT_DOUBLE_EQ(viewer.pixelsPerMm(), viewer.logicalDpiX() / 25.4 * 0.5);
    EXPECT_EQ(viewer.widget()->width(), qRound(200 * viewer.pixelsPerMm()) + 60);
    EXPECT_EQ(viewer.widget()->height(), qRound(100 * viewer.pixelsPerMm()) + 60);
}

TEST_F(ViewerTest, PaintsThePageOnADarkSurround) {
    Viewer viewer;
    viewer.resize(800, 600);
    viewer.setZoomPercentage(100);
    viewer.setDocument(std::make_shared<const Document>(generate(report_)));
    const QImage shot = viewer.widget()->grab().toImage();
    EXPECT_EQ(shot.pixel(5, 5), viewer.widget()->palette().color(QPalette::Dark).rgb());
    // Inside the page, away from any text (bottom right corner of the paper).
    const double s = viewer.pixelsPerMm();
    EXPECT_EQ(shot.pixel(30 + qRound(195 * s), 30 + qRound(95 * s)),
              viewer.widget()->palette().color(QPalette::Base).rgb());
    // Row 1 is printed at the margins, (10, 10) mm: some ink there.
    int dark = 0;
    for (int x = 30 + qRound(10 * s); x < 30 + qRound(20 * s); ++x) {
        for (int y = 30 + qRound(10 * s); y < 30 + qRound(15 * s); ++y) {
            if (QColor(shot.pixel(x, y)).lightness() < 100) ++dark;
        }
    }
    EXPECT_GT(dark, 5);
}

TEST(ZoomScale, FromSettingViewportPageAndDpi) {
    using Z = Viewer::ZoomSetting;
    const struct {
        Z setting;
        int percent;
        QSize viewport;
        QSizeF page;
        double dpi;
        double scale;
    } cases[] = {
        // Width less a 15 px scroll bar and 30 px each side: (800 - 15 - 60) / 200.
        {Z::PageWidth, 100, {800, 600}, {200, 100}, 96, 3.625},
        {Z::PageWidth, 100, {50, 50}, {200, 100}, 96, 0.05},  // never below 10 px
        // The tighter of (800 - 60) / width and (600 - 60) / height.
        {Z::WholePage, 100, {800, 600}, {200, 100}, 96, 3.7},
        {Z::WholePage, 100, {800, 600}, {100, 200}, 96, 2.7},
        // The paper's real size: dpi / 25.4 pixels per mm at 100%.
        {Z::Percentage, 50, {800, 600}, {200, 100}, 96, 96 / 25.4 / 2},
        {Z::Percentage, 100, {10, 10}, {200, 100}, 72, 72 / 25.4},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(zoomScale(c.setting, c.percent, c.viewport, c.page, c.dpi, 15), c.scale);
    }
}

TEST_F(ViewerTest, FindsTextsInReadingOrderAndWraps) {
    Viewer viewer;
    viewer.resize(800, 600);
    viewer.setDocument(std::make_shared<const Document>(generate(report_)));
    // Rows 1..12, four a page: "1" is in 1, 10, 11 and 12, which are on pages 1, 3, 3, 3.
    const int pages[] = {1, 3, 3, 3, 1};
    for (int expected : pages) {
        ASSERT_TRUE(viewer.findNext("1"));
        EXPECT_EQ(viewer.absolutePageNo(), expected);
        EXPECT_FALSE(viewer.highlight().isEmpty());
    }
    // The highlight is that of the row's text: page 1, first row at the top margin.
    EXPECT_EQ(viewer.highlight().topLeft(), QPointF(10, 10));

    viewer.gotoPage(2);
    EXPECT_TRUE(viewer.highlight().isEmpty());  // only on its own page
    ASSERT_TRUE(viewer.findNext("1"));          // from the top of the shown page
    EXPECT_EQ(viewer.absolutePageNo(), 3);

    EXPECT_FALSE(viewer.findNext("13"));
    EXPECT_FALSE(viewer.findNext(QString()));
    EXPECT_TRUE(viewer.highlight().isEmpty());
    EXPECT_EQ(viewer.absolutePageNo(), 3);
}

TEST_F(ViewerTest, CtrlWheelZoomsByStepsFromWhatIsShown) {
    Viewer viewer;
    viewer.resize(800, 600);
    viewer.setDocument(std::make_shared<const Document>(generate(report_)));
    viewer.show();  // the scroll bars take the plain wheel only when shown
    QSignalSpy zooms(&viewer, &Viewer::zoomChanged);
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPoint at = viewer.viewport()->rect().center();
        QWheelEvent event(at, viewer.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewer.viewport(), &event);
    };
    // From page width (whatever percentage it makes) to the next step up.
    const int shown = viewer.effectivePercentage();
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(viewer.zoomSetting(), Viewer::ZoomSetting::Percentage);
    EXPECT_GT(viewer.zoomPercentage(), shown);
    EXPECT_EQ(zooms.count(), 1);

    const struct {
        int start;
        int delta;
        int result;
    } cases[] = {{100, 120, 125}, {100, -120, 75}, {10, -120, 10},
                 {400, 120, 400}, {110, 120, 125}, {110, -120, 100}};
    for (const auto& c : cases) {
        viewer.setZoomPercentage(c.start);
        wheel(c.delta, Qt::ControlModifier);
        EXPECT_EQ(viewer.zoomPercentage(), c.result) << c.start << " " << c.delta;
    }
    // Without Ctrl the wheel scrolls and leaves the zoom alone.
    viewer.setZoomPercentage(150);
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(viewer.zoomPercentage(), 150);
    EXPECT_GT(viewer.verticalScrollBar()->value(), 0);
}

struct PlaceCase {
    int page;
    int y;
    int key;
    Qt::KeyboardModifiers modifiers;
    int toPage;  // -1: not a paging key
    int toY;
};

TEST(PagingKeyPlace, ByKeyFromEachKindOfPlace) {
    // Three pages whose foot is 400 pixels down, lines of 20.
    const ScrollExtent extent{3, QPoint(50, 400), QPoint(20, 20)};
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const PlaceCase cases[] = {
        {1, 0, Qt::Key_Down, {}, 1, 20},
        {1, 390, Qt::Key_Down, {}, 1, 400},  // clamped to the foot
        {1, 0, Qt::Key_Up, {}, 1, 0},
        {1, 0, Qt::Key_PageDown, {}, 1, 200},
        {1, 300, Qt::Key_PageDown, {}, 1, 400},
        {1, 400, Qt::Key_PageDown, {}, 2, 0},    // from the foot to the next page's top
        {3, 400, Qt::Key_PageDown, {}, 3, 400},  // the foot of the last page: nothing
        {2, 300, Qt::Key_PageUp, {}, 2, 100},
        {2, 100, Qt::Key_PageUp, {}, 2, 0},
        {2, 0, Qt::Key_PageUp, {}, 1, 400},  // from the top to the previous page's foot
        {1, 0, Qt::Key_PageUp, {}, 1, 0},    // the top of the first page: nothing
        {2, 150, Qt::Key_Home, {}, 2, 0},
        {2, 150, Qt::Key_End, {}, 2, 400},
        {2, 150, Qt::Key_Home, ctrl, 1, 150},
        {2, 150, Qt::Key_End, ctrl, 3, 150},
        {2, 150, Qt::Key_End, ctrl | Qt::KeypadModifier, 3, 150},
        {2, 150, Qt::Key_End, ctrl | Qt::ShiftModifier, 2, 400},  // not Ctrl alone
        {2, 150, Qt::Key_Home, Qt::ShiftModifier, 2, 0},
        {2, 150, Qt::Key_A, {}, -1, 0},
        {2, 150, Qt::Key_Return, {}, -1, 0},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.y) + " key " +
                     std::to_string(c.key) + " modifiers " + std::to_string(c.modifiers.toInt()));
        const auto to = pagingKeyPlace({c.page, QPoint(10, c.y)}, extent, c.key, c.modifiers);
        if (c.toPage < 0) {
            EXPECT_FALSE(to.has_value());
        } else {
            ASSERT_TRUE(to.has_value());
            EXPECT_EQ(*to, (ViewPlace{c.toPage, QPoint(10, c.toY)}));
        }
    }
    // Sideways within 0 and the right edge.
    EXPECT_EQ(pagingKeyPlace({1, QPoint(40, 0)}, extent, Qt::Key_Right, {})->scroll, QPoint(50, 0));
    EXPECT_EQ(pagingKeyPlace({1, QPoint(10, 0)}, extent, Qt::Key_Left, {})->scroll, QPoint(0, 0));
    // A page that fits the window is at its top and foot at once.
    const ScrollExtent fits{3, QPoint(0, 0), QPoint(20, 20)};
    EXPECT_EQ(pagingKeyPlace({1, {}}, fits, Qt::Key_PageDown, {})->page, 2);
    EXPECT_EQ(pagingKeyPlace({2, {}}, fits, Qt::Key_PageUp, {})->page, 1);
    // Nothing to show: nothing moves.
    const ScrollExtent none{0, QPoint(0, 0), QPoint(20, 20)};
    EXPECT_EQ(pagingKeyPlace({0, {}}, none, Qt::Key_PageDown, {}), (ViewPlace{0, {}}));
    EXPECT_EQ(pagingKeyPlace({0, {}}, none, Qt::Key_Home, Qt::ControlModifier), (ViewPlace{0, {}}));
}

TEST(WheelPagePlace, TurnsThePageOnlyPastItsEnds) {
    const ScrollExtent extent{3, QPoint(0, 400), QPoint(20, 20)};
    const PlaceCase cases[] = {
        {1, 400, -120, {}, 2, 0},                           // rolling down at the foot
        {1, 399, -120, {}, -1, 0},                          // not yet at the foot: the page scrolls
        {3, 400, -120, {}, -1, 0},                          // the last page
        {2, 0, 120, {}, 1, 400},                            // rolling up at the top
        {2, 0, -120, {}, -1, 0},   {1, 0, 120, {}, -1, 0},  // the first page
        {2, 400, 0, {}, -1, 0},                             // sideways only
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.y) + " delta " +
                     std::to_string(c.key));
        const auto to = wheelPagePlace({c.page, QPoint(0, c.y)}, extent, c.key);
        if (c.toPage < 0) {
            EXPECT_FALSE(to.has_value());
        } else {
            ASSERT_TRUE(to.has_value());
            EXPECT_EQ(*to, (ViewPlace{c.toPage, QPoint(0, c.toY)}));
        }
    }
}

TEST_F(ViewerTest, KeysAndTheWheelTurnPagesOnTheFocusedViewer) {
    QWidget window;
    auto* viewer = new Viewer(&window);
    viewer->setFocusPolicy(Qt::ClickFocus);
    viewer->setGeometry(0, 0, 800, 300);  // the page, 420 pixels high, scrolls
    window.resize(800, 300);
    viewer->setDocument(std::make_shared<const Document>(generate(report_)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, viewer->viewport()->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), viewer);
    QScrollBar* v = viewer->verticalScrollBar();
    const int bottom = v->maximum();
    ASSERT_GT(bottom, 0);

    QTest::keyClick(viewer, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(viewer->absolutePageNo(), 3);
    QTest::keyClick(viewer, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(viewer->absolutePageNo(), 1);
    QTest::keyClick(viewer, Qt::Key_End);
    EXPECT_EQ(v->value(), bottom);
    QTest::keyClick(viewer, Qt::Key_PageDown);
    EXPECT_EQ(viewer->place(), (ViewPlace{2, QPoint(0, 0)}));

    auto wheel = [&](int delta) {
        const QPoint at = viewer->viewport()->rect().center();
        QWheelEvent event(at, viewer->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewer->viewport(), &event);
    };
    // Up at the top of page 2 shows the foot of page 1; down from there, page 2's top again.
    wheel(120);
    EXPECT_EQ(viewer->place(), (ViewPlace{1, QPoint(0, bottom)}));
    wheel(-120);
    EXPECT_EQ(viewer->place(), (ViewPlace{2, QPoint(0, 0)}));
    // Inside a page the wheel scrolls it.
    wheel(-120);
    EXPECT_EQ(viewer->absolutePageNo(), 2);
    EXPECT_GT(v->value(), 0);
}

TEST_F(ViewerTest, FindIgnoresCaseAndAccents) {
    db::ResultSet names = test::rows({"NOME"}, {{QStringLiteral("SALÁRIOS E ORDENADOS")},
                                                {QStringLiteral("Previdência social")},
                                                {QStringLiteral("agua e esgoto")}});
    Report report;
    report.page = PageSetup{QString(), 200, 100, 10, 10, 10, 10};
    report.pipeline = &names;
    report.detail.height = 20;
    report.detail.addDataText("nome", {0, 0, 150, 5}, "NOME");
    Viewer viewer;
    viewer.resize(800, 600);
    viewer.setDocument(std::make_shared<const Document>(generate(report)));
    const struct {
        const char* typed;
        bool found;
    } cases[] = {
        {"salarios", true},    {"SALÁRIOS", true}, {"salários e", true},
        {"PREVIDENCIA", true}, {"Água", true},     {"salárioz", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(viewer.findNext(QString::fromUtf8(c.typed)), c.found) << c.typed;
    }
}

}  // namespace
}  // namespace orvex::bands

namespace orvex::bands {
namespace {

// Texts that link to something: a double-click or Enter on the selected one opens it, a click
// elsewhere drops the selection, and Tab walks them in reading order across the pages.
TEST_F(ViewerTest, LinkedTextsOpenByDoubleClickAndByTabAndEnter) {
    report_.detail.addLabel("caption", {30, 0, 20, 5}, "sem link");
    report_.detail.beforePrint = [](Band& band, const db::ResultSet* rows) {
        band.element("n")->link = QString("n/%1").arg(rows->field("N").toInt());
    };
    Viewer viewer;
    viewer.resize(800, 600);
    viewer.setReport(&report_);
    viewer.generate();
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    const std::vector<const TextOp*> links = viewer.document()->links(0);
    ASSERT_EQ(links.size(), 4u);
    EXPECT_EQ(links[1]->link, "n/2");

    QSignalSpy opened(&viewer, &Viewer::linkActivated);
    const double scale = viewer.pixelsPerMm();
    const auto at = [&](double xMm, double yMm) {
        return QPoint(30 + qRound(xMm * scale), 30 + qRound(yMm * scale));
    };
    // Row 2 prints 20 mm below row 1, under the 10 mm margin.
    QTest::mouseDClick(viewer.widget(), Qt::LeftButton, {}, at(15, 32.5));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), "n/2");
    EXPECT_EQ(viewer.selectedLink(), "n/2");
    // The caption beside it links to nothing: the click drops the selection and opens nothing.
    const orvex::test::ExpectMessage ignored("not accepted by receiving widget");
    QTest::mouseDClick(viewer.widget(), Qt::LeftButton, {}, at(45, 32.5));
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(viewer.selectedLink().isEmpty());

    viewer.setFocus();
    const struct {
        Qt::Key key;
        QString selected;  // empty: none, the focus left the viewer
        int page;
    } steps[] = {
        {Qt::Key_Tab, "n/1", 1},     {Qt::Key_Tab, "n/2", 1}, {Qt::Key_Tab, "n/3", 1},
        {Qt::Key_Tab, "n/4", 1},     {Qt::Key_Tab, "n/5", 2}, {Qt::Key_Backtab, "n/4", 1},
        {Qt::Key_Backtab, "n/3", 1},
    };
    for (const auto& s : steps) {
        QTest::keyClick(&viewer, s.key);
        EXPECT_EQ(viewer.selectedLink(), s.selected) << s.selected.toStdString();
        EXPECT_EQ(viewer.absolutePageNo(), s.page);
    }
    QTest::keyClick(&viewer, Qt::Key_Return);
    ASSERT_EQ(opened.count(), 2);
    EXPECT_EQ(opened.at(1).at(0).toString(), "n/3");

    // Past the last link Tab leaves the links.
    viewer.lastPage();
    viewer.clearLinkSelection();
    for (int i = 0; i < 4; ++i) QTest::keyClick(&viewer, Qt::Key_Tab);
    EXPECT_EQ(viewer.selectedLink(), "n/12");
    EXPECT_FALSE(viewer.selectNextLink(true));
    EXPECT_TRUE(viewer.selectedLink().isEmpty());
}

}  // namespace
}  // namespace orvex::bands
