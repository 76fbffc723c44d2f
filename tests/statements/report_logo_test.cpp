// The header logo of a run: the one company it covers, or the session's company for several.
#include "suite_session_fixture.h"

#include "db/query.h"
#include "statements/report_header.h"

#include <QBuffer>
#include <QImage>

namespace orvex::statements::testing {
namespace {

class ReportLogo : public SuiteSessionTest {
protected:
    void SetUp() override {
        SuiteSessionTest::SetUp();
        if (HasFatalFailure()) return;
        // Companies 1 and 2 with logos told apart by their width; 3 without one.
        for (int code : {1, 2}) {
            QImage image(10 * code, 5, QImage::Format_RGB32);
            image.fill(Qt::white);
            QByteArray bmp;
            QBuffer buffer(&bmp);
            buffer.open(QIODevice::WriteOnly);
            ASSERT_TRUE(image.save(&buffer, "BMP"));
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(handle_,
                               "insert into orvex_fis.empresa (codigo_empresa, razao_social, "
                               "logotipo) values (?1, 'E', ?2)",
                               -1, &stmt, nullptr);
            sqlite3_bind_int(stmt, 1, code);
            sqlite3_bind_blob(stmt, 2, bmp.constData(), static_cast<int>(bmp.size()),
                              SQLITE_TRANSIENT);
            ASSERT_EQ(sqlite3_step(stmt), SQLITE_DONE);
            sqlite3_finalize(stmt);
        }
        exec(
            QStringLiteral("insert into orvex_fis.empresa (codigo_empresa, razao_social) "
                           "values (3, 'Sem logo')"));
        // The session's company, on the connection the statements run on.
        db::Query q;
        q.setSql({QStringLiteral("begin orvex.pkg_orvex.set_empresa(1); end;")});
        q.exec();
    }

    static int logoWidth(const QStringList& lines) {
        const std::optional<QImage> logo = ReportHeaderSources::forRun(lines).logotipo();
        return logo ? logo->width() : 0;
    }
};

TEST_F(ReportLogo, OneCompanyShowsItsOwnLogoSeveralTheSessionCompanys) {
    struct Case {
        QStringList lines;
        int width;
    };
    const Case cases[] = {
        {{"2"}, 20},             // a company 2 statement in a company 1 session
        {{"2", " 2 ", ""}, 20},  // one company typed twice
        {{"1", "2"}, 10},        // several: the session's company
        {{}, 10},                // none typed
        {{"3"}, 0},              // the company has no logo
        {{"2", "x"}, 10},        // not a number: no single company
    };
    for (const Case& c : cases)
        EXPECT_EQ(logoWidth(c.lines), c.width) << c.lines.join('|').toStdString();
}

}  // namespace
}  // namespace orvex::statements::testing
