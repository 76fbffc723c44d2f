#pragma once

#include "frame/variant.h"

#include <QImage>
#include <QString>

#include <optional>

namespace orvex::frame {

// Shared reads of the session, each on a temporary query of "Data_Base". Database errors rise to
// the caller, except in LogotipoEmpresa.

// The company's name with a-z upper-cased (other letters kept); "<Todas>" for a code <= 0 without
// touching the database; empty when the company does not exist.
QString NomeEmpresa(double codigoEmpresa);

// The current company's logo, loaded from the bitmap in its LOGOTIPO column; nothing when there
// is none, when the bytes are not a bitmap, or on any error.
std::optional<QImage> LogotipoEmpresa();

// The session's database user.
QString UsuarioBanco();

// The session's current company, as a variant holding a 32-bit integer.
Variant EmpresaAtual();

// The database server's current date and time, in days.
double DataHoraServidor();

// Makes the company current in the session.
void SetEmpresa(double codigoEmpresa);

// Upper-cases a to z only; accented and other letters stay as they are.
QString asciiUpperCase(const QString& text);

}  // namespace orvex::frame
