// Saves PNGs of the frame's windows into the folder given as the only argument, for a look by eye.

#include "frame/single_form.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

using namespace orvex::frame;

bool save(QWidget& window, const QDir& dir, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    window.hide();
    return true;
}

bool baseWindows(const QDir& dir) {
    TF_Global_Form5 global;
    TF_Single_Form5 single;
    single.setWindowTitle(QStringLiteral("Janela de exemplo"));
    auto* layout = new QVBoxLayout(single.clientArea());
    layout->addWidget(new QLabel(QStringLiteral("Campo:")));
    layout->addWidget(new QLineEdit(QStringLiteral("texto")));
    layout->addStretch();
    single.addToolDivider(QStringLiteral("ToolButton1"))->show();
    single.addToolButton(QStringLiteral("B_Exemplo"))->setText(QStringLiteral("&Exemplo"));
    return save(global, dir, QStringLiteral("frame_global_form")) &&
           save(single, dir, QStringLiteral("frame_single_form"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    return baseWindows(dir) ? 0 : 1;
}
