#pragma once
// A module folder of its own for each test: the staged program, the shipped definitions and a
// parameter file, so that a test may break one file and run the real program on it.
#include "Proceso.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace ZJTestModulo {

inline const QString kEtapa = QStringLiteral(ZJ_STAGE_DIR "/MODIMP");

struct Modulo {
    QTemporaryDir dir;
    QString strModulo, strPrn, strDatos, strErrores, strParametros;

    Modulo() {
        strModulo = dir.filePath("MODIMP");
        strPrn = strModulo + "/_PRN";
        QDir().mkpath(strPrn);
        EXPECT_TRUE(QFile::copy(kEtapa + "/ZJMZ8305", strModulo + "/ZJMZ8305"));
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

    static void Escribir(const QString& p_strRuta, const QByteArray& p_bytTexto) {
        QFile f(p_strRuta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(p_bytTexto);
    }
    static QByteArray Leer(const QString& p_strRuta) {
        QFile f(p_strRuta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void EscribirParametros(const QString& p_strDatos, const QString& p_strErrores,
                            const QString& p_strIdioma = "C") {
        Escribir(strParametros, ("[Parametros]\r\nQVS=S\r\nFICHERODATOS=" + p_strDatos +
                                 "\r\nFICHEROERRORES=" + p_strErrores + "\r\nIDIOMA=" + p_strIdioma +
                                 "\r\nIMPRESORA=PDF\r\n")
                                    .toLocal8Bit());
    }
    Plataforma::ResultadoProceso Ejecutar(const QStringList& p_lstArgumentos) const {
        Plataforma::OpcionesProceso op;
        op.booCapturarSalida = true;
        op.intLimiteMs = 120000;
        return Plataforma::EjecutarProceso(strModulo + "/ZJMZ8305", p_lstArgumentos, op);
    }
    Plataforma::ResultadoProceso Ejecutar() const { return Ejecutar({strParametros}); }
    bool booHayCopias() const {
        return QFileInfo::exists(strModulo + "/QVSPAR.TXT") || QFileInfo::exists(strModulo + "/QVSDAT.TXT") ||
               QFileInfo::exists(strModulo + "/QVSERR.TXT");
    }
};

} // namespace ZJTestModulo
