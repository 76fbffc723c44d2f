#pragma once

#include "db/connection.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

struct sqlite3;

namespace orvex::test {

// An in-memory database reached through "Data_Base", with two small tables:
//   cliente (codigo, nome, cadastro, saldo), 7 rows:
//     1 'ALFA LTDA', 2 'Beta alfa', 3 'gama', 4 'Ação Delta', 5 'O''Brien', 6 '50% OFF', 7 null;
//     cadastro is day 45000 + codigo - 1 (45000 = 15/03/2023), saldo 10.5, -3, 0, 1000, 2.25,
//     null, 7;
//   produto (codigo, descricao, ativo), 25 rows 'Produto 01'..'Produto 25', codes 5, 10, 15, 20
//     and 25 inactive (ativo 0), the other 20 active.
// Failures that reach the module's exception handling are collected in errors; message boxes are
// closed as soon as they show, their texts collected in messages.
class LookupTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void exec(const QString& sql);
    // Codes (first column) of every row of a plain query on the fixture.
    std::vector<qint64> codes(const QString& sql, const QString& bound = QString());

    // Runs steps once the dialog is the active modal window; a dialog still open ten seconds
    // later is cancelled and the test fails.
    void whileOpen(QDialog& dialog, std::function<void()> steps);
    // Forgets the steps of a dialog that failed before showing.
    void dropPendingSteps(QDialog& dialog);

    sqlite3* handle = nullptr;
    db::Connection connection{QStringLiteral("Data_Base")};
    QStringList errors;
    QStringList messages;

private:
    QTimer boxCloser_;
};

}  // namespace orvex::test
