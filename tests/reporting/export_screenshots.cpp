// Saves PNGs of the export window into the folder given: as it opens, and with PDF chosen and a
// path typed; then in Spanish and English.
#include "reporting/export_window.h"

#include "frame/global_form.h"
#include "frame/language_dispatcher.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

// Writes the four images in a fixed order and returns false at the first one that cannot be saved,
// leaving the earlier files in place.
bool orvex::test::saveScreenshots(const QDir& dir) {
    using namespace orvex;
    const frame::FormPtr<reporting::TF_RelatorioExportar> window(
        frame::createForm<reporting::TF_RelatorioExportar>());
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    // Pending events are handled before drawing, so that the last change of text, focus or
    // language is in the picture. Saved paths go to standard output and failures to standard
    // error.
    auto grab = [&](const char* name) {
        QApplication::processEvents();
        const QString file = dir.filePath(QString::fromLatin1(name));
        if (!window->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return false;
        }
        std::printf("%s\n", qPrintable(file));
        return true;
    };
    if (!grab("export_window.png")) return false;
    window->cxComboFormaExportar->setCurrentIndex(1);
    window->caminho->setText(QStringLiteral("/home/ana/relatorios/balanco-marco"));
    window->caminho->setFocus();
    if (!grab("export_window_pdf.png")) return false;
    frame::LanguageDispatcher dispatcher;
    // The PDF format and the path set above remain, so the translated pictures differ from the
    // previous one only by language.
    dispatcher.setActiveLanguage(frame::LanguageDispatcher::Spanish);
    if (!grab("export_window_es.png")) return false;
    dispatcher.setActiveLanguage(frame::LanguageDispatcher::English);
    return grab("export_window_en.png");
}
