/*
 * Wraps the shared record services so that a failure in them shows up as a test failure at the
 * point of use, and adds readers for collected errors and written files.
 */
#pragma once
// The record classes' test fixture: the services of DefinicionesRegistros.h, checked.
#include "DefinicionesRegistros.h"
#include "Dialogos.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace ZJTestRegistros {

struct Registros : ServiciosRegistros {
    Registros() { EXPECT_TRUE(lstFallos.isEmpty()) << lstFallos.join(", ").toStdString(); }

    // Hides the base class's Linea. The failure list grows over the object's life, so its size is
    // compared before and after: only a failure added by this call fails the check, though the
    // message prints the whole list.
    QString Linea(const QString& strTipo, const Campos& cambios = {}) {
        const qsizetype n = lstFallos.size();
        QString s = ServiciosRegistros::Linea(strTipo, cambios);
        EXPECT_EQ(lstFallos.size(), n) << lstFallos.join(", ").toStdString();
        return s;
    }

    // Submitter records "0" and "6" loaded.
    void CargarPresentador() {
        // Passed through both loads and checked once at the end.
        bool booOK = true;
        Plataforma::Coleccion colErrores;
        ASSERT_TRUE(pres->objPresentador.booCargarRegistro(*pres, Linea("0"), colErrores, "0", booOK));
        ASSERT_TRUE(pres->objPresentador.booCargarRegistro(*pres, Linea("6"), colErrores, "6", booOK));
        ASSERT_TRUE(booOK);
    }
};

inline QStringList Codigos(const Plataforma::Coleccion& colErrores) {
    QStringList l;
    for (const Plataforma::Variante& v : colErrores)
        l << v.colValor()->Item("CODIGO").strValor();
    return l;
}

// Keeps empty lines and a last line without CR LF: "a", CR LF, CR LF, "b" gives "a", "" and "b". A
// final CR LF adds no empty line.
inline QList<QByteArray> LineasFichero(const QString& strFichero) {
    QByteArray b = bytLeer(strFichero);
    QList<QByteArray> l;
    while (!b.isEmpty()) {
        const qsizetype i = b.indexOf("\r\n");
        if (i < 0) {
            l << b;
            break;
        }
        l << b.left(i);
        b.remove(0, i + 2);
    }
    return l;
}

} // namespace ZJTestRegistros
