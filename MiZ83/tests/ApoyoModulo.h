/*
 * Builds a throwaway module folder, runs the staged executable in it as a child process and turns
 * the errors file it leaves into entries that can be compared. The constructor leaves a folder
 * ready to run; a test then overwrites a file with Escribir or EscribirParametros, calls Ejecutar,
 * and passes what Leer returns through Entradas and Codigos. The paths kept in Modulo tie these
 * steps together, and its temporary folder goes when the object is destroyed, so results must be
 * read before that.
 */
#pragma once
// A module folder of its own for each test: the staged program, the shipped definitions and a
// parameter file, so that a test may break one file and run the real program on it.
#include "CodePage.h"
#include "Proceso.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

namespace ZJTestModulo {

// ZJ_STAGE_DIR has to be a string literal supplied by the build, since it is joined to "/MODIMP"
// at compile time.
inline const QString kEtapa = QStringLiteral(ZJ_STAGE_DIR "/MODIMP");

struct Modulo {
    QTemporaryDir dir;
    QString strModulo, strPrn, strDatos, strErrores, strParametros;

    // Uses EXPECT and not ASSERT, because a fatal assertion returns from its function and so can't
    // stand in a constructor. A failed copy is thus reported while the test goes on.
    Modulo() {
        strModulo = dir.filePath("MODIMP");
        strPrn = strModulo + "/_PRN";
        QDir().mkpath(strPrn);
        EXPECT_TRUE(QFile::copy(kEtapa + "/ZJMZ8305", strModulo + "/ZJMZ8305"));
        // Ejecutar starts this copy directly, so the owner needs execute permission whatever the
        // staged file carries.
        QFile(strModulo + "/ZJMZ8305")
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const QFileInfo& fi : QDir(kEtapa + "/_PRN").entryInfoList(QDir::Files))
            QFile::copy(fi.filePath(), strPrn + "/" + fi.fileName());
        strDatos = dir.filePath("DATOS.TXT");
        strErrores = dir.filePath("ERRORES.TXT");
        strParametros = dir.filePath("PARAMETROS.INI");
        Escribir(strDatos, "0Z832005\r\n");
        EscribirParametros(strDatos, strErrores);
    }

    // The ASSERT leaves only this function, which is why it returns void; the caller carries on
    // after a failure.
    static void Escribir(const QString& p_strRuta, const QByteArray& p_bytTexto) {
        QFile f(p_strRuta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(p_bytTexto);
    }
    // A file that is missing or can't be opened gives the same empty result as an empty one.
    static QByteArray Leer(const QString& p_strRuta) {
        QFile f(p_strRuta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // p_strMas: further "CLAVE=valor" lines of [Parametros], each ending in CR LF.
    void EscribirParametros(const QString& p_strDatos, const QString& p_strErrores,
                            const QString& p_strIdioma = "C", const QString& p_strMas = QString()) {
        Escribir(strParametros, ("[Parametros]\r\nQVS=S\r\nFICHERODATOS=" + p_strDatos +
                                 "\r\nFICHEROERRORES=" + p_strErrores + "\r\nIDIOMA=" + p_strIdioma +
                                 "\r\nIMPRESORA=PDF\r\n" + p_strMas)
                                    .toLocal8Bit());
    }
    Plataforma::ResultadoProceso Ejecutar(const QStringList& p_lstArgumentos) const {
        Plataforma::OpcionesProceso op;
        op.booCapturarSalida = true;
        // Two minutes, in milliseconds.
        op.intLimiteMs = 120000;
        return Plataforma::EjecutarProceso(strModulo + "/ZJMZ8305", p_lstArgumentos, op);
    }
    Plataforma::ResultadoProceso Ejecutar() const { return Ejecutar({strParametros}); }
    bool booHayCopias() const {
        return QFileInfo::exists(strModulo + "/QVSPAR.TXT") || QFileInfo::exists(strModulo + "/QVSDAT.TXT") ||
               QFileInfo::exists(strModulo + "/QVSERR.TXT");
    }
};

// One entry of an errors file: its fields as the main program reads them, a long description
// joined again from its continuation lines (code "000").
struct Entrada {
    int intNumero = 0;
    QString strReferencia, strCodigo, strTipo, strTexto;
};

inline std::vector<Entrada> Entradas(const QByteArray& p_bytErrores) {
    std::vector<Entrada> v;
    for (const QString& strLinea : Plataforma::strDesdeAnsi(p_bytErrores).split(QStringLiteral("\r\n"))) {
        if (strLinea.trimmed().isEmpty()) continue;
        Entrada e;
        // Fixed columns, counted from 0: number 0-4, reference 6-25, code 27-31, type 33-37, text
        // from 39 on. Text that isn't a number gives 0.
        e.intNumero = strLinea.left(5).trimmed().toInt();
        e.strReferencia = strLinea.mid(6, 20).trimmed();
        e.strCodigo = strLinea.mid(27, 5).trimmed();
        e.strTipo = strLinea.mid(33, 5).trimmed();
        e.strTexto = strLinea.mid(39).trimmed();
        // Both pieces are trimmed before joining, so a blank at the break is lost: "uno " and
        // "dos" give "unodos". A "000" line with no entry before it becomes an entry of its own.
        if (e.strCodigo == u"000" && !v.empty())
            v.back().strTexto += strLinea.mid(39).trimmed();
        else
            v.push_back(e);
    }
    return v;
}

inline QStringList Codigos(const std::vector<Entrada>& p_entradas) {
    QStringList l;
    for (const Entrada& e : p_entradas)
        l << e.strCodigo;
    return l;
}

} // namespace ZJTestModulo
