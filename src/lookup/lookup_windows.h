#pragma once

namespace orvex::lookup {

class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// The module-wide search windows, made as the plug-in's entry registered them (frame::
// registerStartupWindow), created hidden at start-up (or as soon as an application object exists)
// and destroyed by LibExit. Reaching one that does not exist yet creates the start-up windows now;
// without an application object, or unregistered, orvex::Error is raised.
TF_PesquisaGlobal& F_PesquisaGlobal();
TF_PesquisaGlobal2& F_PesquisaGlobal2();
TF_PesquisaGlobal5& F_PesquisaGlobal5();
TF_PesquisaGlobal5Report& F_PesquisaGlobal5Report();

}  // namespace orvex::lookup
