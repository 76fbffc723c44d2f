#pragma once

#include "frame/variant.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace orvex::frame {

// The parameter-list table ORVEX.CLAUSULA_IN: lists of values that statements read back with
// "select numero from orvex.clausula_in c where c.chave = <key>" inside an IN condition.

// Deletes every row of the key.
void LimpaClausulaIn(std::int32_t chave);

// Adds one value under the key, in NUMERO, DATA or CARACTER by the value's kind. A kind the table
// cannot take raises "Tipo de dado inválido!" before anything is executed.
void InsereClausulaIn(std::int32_t chave, const Variant& valor);

// The column line of the INSERT for a kind; nothing for a refused kind.
std::optional<QString> clausulaInColumnLine(Variant::Kind kind);

}  // namespace orvex::frame
