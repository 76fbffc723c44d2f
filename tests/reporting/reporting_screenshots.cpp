// Saves PNGs of the report windows, offscreen, into the folder given as the first argument.
#include "reporting/print_form.h"

#include "frame/language_dispatcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>

using namespace orvex;

namespace {

bool save(QWidget& window, const QString& dir, const QString& name) {
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A report window with parameter fields like the statements' own.
class SampleReportWindow : public reporting::TF_Print_Form5 {
public:
    SampleReportWindow() {
        auto* from = new QLineEdit(QStringLiteral("01/01/2025"), clientArea());
        auto* to = new QLineEdit(QStringLiteral("31/12/2025"), clientArea());
        auto* companies = new QPlainTextEdit(QStringLiteral("1\n2\n3"), clientArea());
        companies->setFixedHeight(70);
        addField(QStringLiteral("Data Inicial"), from);
        addField(QStringLiteral("Data Final"), to);
        addField(QStringLiteral("Empresas"), companies);
        addField(QString(),
                 new QCheckBox(QStringLiteral("Quebrar por objeto de custo"), clientArea()));
        resize(360, 250);
    }
};

bool reportForms(const QString& dir) {
    frame::LanguageDispatcher dispatcher;
    const struct {
        int language;
        const char* suffix;
    } languages[] = {{frame::LanguageDispatcher::Portuguese, "pt"},
                     {frame::LanguageDispatcher::Spanish, "es"},
                     {frame::LanguageDispatcher::English, "en"}};
    bool ok = true;
    for (const auto& l : languages) {
        dispatcher.setActiveLanguage(l.language);
        SampleReportWindow window;
        window.show();
        QTest::qWait(20);
        ok = save(window, dir, QStringLiteral("report_form_%1").arg(QLatin1String(l.suffix))) && ok;
    }
    dispatcher.setActiveLanguage(frame::LanguageDispatcher::Portuguese);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(dir);
    const bool ok = reportForms(dir);
    return ok ? 0 : 1;
}
