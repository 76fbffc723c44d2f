/*
 * Gives typed access to four search windows kept by the frame module. Each accessor passes its
 * window's type and start-up identifier to reach, which has missing windows created on demand and
 * otherwise throws. The references do not own the windows.
 */
#include "lookup/lookup_windows.h"

#include "db/error.h"
#include "frame/module.h"
#include "lookup/lookup_tr.h"
#include "lookup/pesquisa_global.h"
#include "lookup/pesquisa_global2.h"
#include "lookup/pesquisa_global5.h"
#include "lookup/pesquisa_global5_report.h"

#include <QApplication>

namespace orvex::lookup {

namespace {

using frame::StartupWindow;

template <class Window>
Window& reach(StartupWindow which) {
    // The cast is null under a plain QCoreApplication, where widgets cannot exist, so creation is
    // skipped and the throw below answers.
    if (!frame::startupWindow(which) && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        frame::createStartupWindows();
    }
    // Looked up again after creation. A missing window and one of another type both give null
    // here.
    if (auto* w = qobject_cast<Window*>(frame::startupWindow(which))) return *w;
    throw Error(Tr::tr("A janela de pesquisa não está disponível."));
}

}  // namespace

TF_PesquisaGlobal& F_PesquisaGlobal() {
    return reach<TF_PesquisaGlobal>(StartupWindow::PesquisaGlobal);
}

TF_PesquisaGlobal2& F_PesquisaGlobal2() {
    return reach<TF_PesquisaGlobal2>(StartupWindow::PesquisaGlobal2);
}

TF_PesquisaGlobal5& F_PesquisaGlobal5() {
    return reach<TF_PesquisaGlobal5>(StartupWindow::PesquisaGlobal5);
}

TF_PesquisaGlobal5Report& F_PesquisaGlobal5Report() {
    return reach<TF_PesquisaGlobal5Report>(StartupWindow::PesquisaGlobal5Report);
}

}  // namespace orvex::lookup
