/*
 * Lets tests run the print program as a separate process and judge it by the files it leaves. The
 * line builders make fixed-width records, Certificado joins them into a small valid set, and
 * Modulo writes them beside a private copy of the program. A test builds a Modulo, changes its
 * data or parameters, calls Ejecutar and then compares Errores, often through Resumen. The staged
 * folder is only read from.
 */
#pragma once
// A module folder of its own for each test: the staged program and its shipped definitions, a
// data file and a parameter file, so that a test may change one file and run the real program on
// it; and the errors file read back through its own record format.
#include "CodePage.h"
#include "Proceso.h"
#include "clsProcesadorFicheros.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the global namespace
// with Qt's list type and not move into ZJTestK4R.
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "{";
    for (const QString& s : l)
        *os << "\n  \"" << s.toStdString() << '"';
    *os << " }";
}

namespace ZJTestK4R {

// ZJ_STAGE_DIR must be defined by the build as a string literal, since it is joined to "/MK4R" at
// compile time.
inline const QString kEtapa = QStringLiteral(ZJ_STAGE_DIR "/MK4R");

// One record of the errors file, its continuation lines joined to its description.
struct Registro {
    // -1 marks a record never filled in; Registros gives 0 when the number field can't be read as
    // one.
    int32_t lngNumero = -1;
    QString strReferencia, strCodigo, strTipo, strDescripcion;
};

inline void Escribir(const QString& p_strRuta, const QByteArray& p_bytTexto) {
    QFile f(p_strRuta);
    // A failed ASSERT leaves only this function: the test is marked as failed, but its caller
    // carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << p_strRuta.toStdString();
    f.write(p_bytTexto);
}

inline QByteArray Leer(const QString& p_strRuta) {
    QFile f(p_strRuta);
    // A missing file and an empty one give the same result, so a test that must tell them apart
    // has to check existence itself.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a certificate data file, CP1252 with CR LF.
inline QByteArray bytLineas(const QStringList& p_Lineas) {
    // The last line gets its CR LF too, and an empty list gives an empty file.
    QByteArray b;
    for (const QString& s : p_Lineas)
        b += Plataforma::bytAAnsi(s) + "\r\n";
    return b;
}

// The lines the main program writes, field by field (fixed widths of the shipped formats).
inline QString R01(const QString& p_strNif = "12345678Z", const QString& p_strNombre = "PEREZ LOPEZ JUAN") {
    // leftJustified pads but does not cut: a name of more than 40 characters pushes the later
    // fields to the right. With the default values the line has 200 characters.
    return "R01K4R2005" + p_strNif.leftJustified(9) + p_strNombre.leftJustified(40) +
           QString("B48000004").leftJustified(9) + QString("EMPRESA SA").leftJustified(40) +
           QString(9, u' ') + QString(40, u' ') + "48001" + QString(38, u' ');
}
inline QString R04(const QString& p_strReferencia = "12345678Z") {
    return "R04" + p_strReferencia.leftJustified(13) + QString("BILBAO").leftJustified(30) + "15" +
           QString("MARZO").leftJustified(10) + "2006" + QString(38, u' ');
}
inline QString R05(const QString& p_strIdioma = "C") {
    return "R05" + p_strIdioma + QString(60, u' ') + QString(36, u' ');
}
// An amount box: sign and 13 digits of cents.
inline QString P00IM(int p_intCasilla, const QString& p_strCentimos, QChar p_chSigno = u'+') {
    // Box 1 with "1234567" gives "P00IM001+0000001234567", that is 12345.67 with the sign ahead of
    // the padding zeros.
    return "P00IM" + QString("%1").arg(p_intCasilla, 3, 10, QChar(u'0')) + p_chSigno +
           p_strCentimos.rightJustified(13, u'0');
}
inline QString P00FE(int p_intCasilla, int p_intValor) {
    // The value is padded to nine digits: box 2 with 45 gives "P00FE002000000045".
    return "P00FE" + QString("%1").arg(p_intCasilla, 3, 10, QChar(u'0')) +
           QString("%1").arg(p_intValor, 9, 10, QChar(u'0'));
}
inline QString P00TX(int p_intCasilla, const QString& p_strTexto) {
    return "P00TX" + QString("%1").arg(p_intCasilla, 3, 10, QChar(u'0')) + p_strTexto.leftJustified(60);
}
inline QStringList Certificado(const QString& p_strReferencia = "12345678Z") {
    // Holds a single "R01", so two of these lists one after the other make two certificates. The
    // reference goes into "R04" alone; the "R01" line keeps its default number.
    return {R01(), R04(p_strReferencia), R05(), P00IM(1, "1234567"), P00IM(3, "1234567"), P00IM(4, "123456")};
}

// The errors file through the shipped record format "ERROR".
inline std::vector<Registro> Registros(const QString& p_strErrores,
                                       const QString& p_strFormato = kEtapa + "/_PRN/F_LOG_K4R.TXT") {
    std::vector<Registro> v;
    ZJ05_VOZIDO::clsProcesadorFicheros p;
    // EXPECT, not ASSERT, because this function returns a value; the test fails but the reading
    // still goes on.
    EXPECT_TRUE(p.booFormatos_Cargar(p_strFormato));
    for (QByteArray b : Leer(p_strErrores).split('\n')) {
        if (b.endsWith('\r')) b.chop(1);
        if (b.isEmpty()) continue;
        const QString l = Plataforma::strDesdeAnsi(b);
        const auto campo = [&](const char* n) { return p.strFTO_ExtraerCampo(l, n, QString(), 0, "ERROR"); };
        Registro r;
        r.lngNumero = campo("CORRELATIVO").trimmed().toInt();
        r.strReferencia = campo("REFERENCIA").trimmed();
        r.strCodigo = campo("CODIGO").trimmed();
        r.strTipo = campo("TIPO_ERROR").trimmed();
        // Left untrimmed here, because a leading blank decides below how a continuation is joined.
        r.strDescripcion = campo("DESCRIPCION_ERROR");
        // A continuation goes on where the piece before it ends, its padding aside.
        if (r.strCodigo == "000" && r.strTipo == "-----" && !v.empty()) {
            // "No se puede   " followed by "abrir" becomes "No se puede abrir": the padding goes,
            // and one blank is put in unless the piece brings its own. A continuation with no
            // record before it is kept as a record of its own.
            QString& d = v.back().strDescripcion;
            while (d.endsWith(u' '))
                d.chop(1);
            d += (r.strDescripcion.startsWith(u' ') ? "" : " ") + r.strDescripcion;
        } else
            v.push_back(r);
    }
    for (Registro& r : v)
        r.strDescripcion = r.strDescripcion.trimmed();
    return v;
}

// Number, code and type of each record: "2 148 GRV".
inline QStringList Resumen(const std::vector<Registro>& p_Registros) {
    // Reference and description are left out, so a comparison does not depend on the wording of
    // the messages.
    QStringList l;
    for (const Registro& r : p_Registros)
        l << QString("%1 %2 %3").arg(r.lngNumero).arg(r.strCodigo, r.strTipo);
    return l;
}

// The paths hold only while the object lives, since QTemporaryDir removes the folder when it is
// destroyed.
struct Modulo {
    QTemporaryDir dir;
    QString strModulo, strPrn, strDatos, strErrores, strParametros;

    // The optional name is taken relative to the temporary folder and may include subfolders,
    // which are created. The data file starts out empty, so the module can be run at once.
    explicit Modulo(const QString& p_strParametros = QString()) {
        strModulo = dir.filePath("MK4R");
        strPrn = strModulo + "/_PRN";
        QDir().mkpath(strPrn);
        EXPECT_TRUE(QFile::copy(kEtapa + "/ZJMK4R05", strModulo + "/ZJMK4R05"));
        QFile(strModulo + "/ZJMK4R05")
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const QFileInfo& fi : QDir(kEtapa + "/_PRN").entryInfoList(QDir::Files))
            QFile::copy(fi.filePath(), strPrn + "/" + fi.fileName());
        strDatos = dir.filePath("DATOS K4R.TXT");
        strErrores = dir.filePath("ERRORES K4R.TXT");
        strParametros =
            p_strParametros.isEmpty() ? dir.filePath("PARAMETROS.INI") : dir.filePath(p_strParametros);
        QDir().mkpath(QFileInfo(strParametros).path());
        Escribir(strDatos, QByteArray());
        EscribirParametros(strDatos, strErrores);
    }

    // Replaces the whole parameter file but not the members: after another errors path is given
    // here, Errores still reads strErrores. Passing strDatos twice sets up the case where the
    // errors file is also the input.
    void EscribirParametros(const QString& p_strDatos, const QString& p_strErrores,
                            const QString& p_strIdioma = "C", const QString& p_strCaracteres = "ANSI") {
        Escribir(strParametros,
                 Plataforma::bytAAnsi("[Parametros]\r\nQVS=S\r\nFICHERODATOS=" + p_strDatos +
                                      "\r\nFICHEROERRORES=" + p_strErrores + "\r\nIDIOMA=" + p_strIdioma +
                                      "\r\nIMPRESORA=PDF\r\nTIPO_CARACTERES=" + p_strCaracteres + "\r\n"));
    }
    void Datos(const QStringList& p_Lineas) const { Escribir(strDatos, bytLineas(p_Lineas)); }
    Plataforma::ResultadoProceso Ejecutar(const QStringList& p_lstArgumentos) const {
        Plataforma::OpcionesProceso op;
        op.booCapturarSalida = true;
        // Two minutes for the whole run.
        op.intLimiteMs = 120000;
        return Plataforma::EjecutarProceso(strModulo + "/ZJMK4R05", p_lstArgumentos, op);
    }
    Plataforma::ResultadoProceso Ejecutar() const { return Ejecutar({"--headless", strParametros}); }
    // Reads with the staged record format, so a test that spoils its own copy in strPrn can still
    // read the records.
    std::vector<Registro> Errores() const { return Registros(strErrores); }
    bool booHayCopias() const {
        // One copy is enough. They are made after start-up and the data file check, so none is
        // expected from a run stopped before that.
        return QFileInfo::exists(strModulo + "/QVSPAR.TXT") || QFileInfo::exists(strModulo + "/QVSDAT.TXT") ||
               QFileInfo::exists(strModulo + "/QVSERR.TXT");
    }
};

} // namespace ZJTestK4R
