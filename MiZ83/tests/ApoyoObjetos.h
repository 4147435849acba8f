/*
 * Writes small definition files into a temporary folder and loads the object, message and
 * parameter managers from them. Each file is written and its path handed over before the load that
 * reads it. A test that builds an Objetos gets the managers already filled, with every load
 * checked by a non-fatal expectation in the constructor.
 */
#pragma once
// A small object dictionary of the print run, loaded the way the module loads its own: through
// the text-file storage from an objects file and a properties file.
#include "TestSupport.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsInterfazAlmac.h"
#include "clsgestorObjetos.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace ZJTestObjetos {

// One row of the properties file: the 22 fields of a property.
inline QByteArray Fila(const char* szObjeto, int intOrden, const char* szCampo, const char* szTipo,
                       int intNum, const char* szTag, int intContador, int intPartida, const char* szTipoDato,
                       const char* szDefecto = "") {
    // The first Fila call below gives
    // DEC_Z83|1|IMP_TOT_PER|Des|Azal|CUR|N||15|1|301|27||IMPORTE|0|TXT|15|TXT|15|S|0| and CR LF.
    // The closing bar counts: it makes the empty 22nd field. intNum goes into three fields, the
    // 9th, 17th and 19th, so one argument keeps them equal.
    return QByteArray(szObjeto) + '|' + QByteArray::number(intOrden) + '|' + szCampo + "|Des|Azal|" + szTipo +
           "|N|" + szDefecto + '|' + QByteArray::number(intNum) + '|' + szTag + '|' +
           QByteArray::number(intContador) + '|' + QByteArray::number(intPartida) + "||" + szTipoDato +
           "|0|TXT|" + QByteArray::number(intNum) + "|TXT|" + QByteArray::number(intNum) + "|S|0|\r\n";
}

// The temporary folder is declared first, so it is destroyed last, after the managers that were
// loaded from its files.
struct Objetos {
    QTemporaryDir dir;
    ZJM05_GESMI::clsInterfazAlmac almac;
    ZJ05_GESOBJ::clsgestorObjetos gestor;
    ZJM05_GESMI::clsGestorMensajes msg;
    ZJM05_GESMI::clsGestorParametros par;

    Objetos() {
        // Rows are grouped by object and intOrden starts again at 1 in each group. No two rows
        // share an intContador, so a new row should take a free one. SIGLAS, VIA, NUMERO, CP and
        // MUNICIPIO occur under both PRESENTADOR and RETENEDOR, so a property name identifies a
        // row only together with its object.
        const QByteArray pro = Fila("DEC_Z83", 1, "IMP_TOT_PER", "CUR", 15, "1", 301, 27, "IMPORTE") +
                               Fila("DEC_Z83", 2, "IMP_TOT_RET", "CUR", 15, "1", 302, 28, "IMPORTE") +
                               Fila("DEC_Z83", 3, "TOT_PER", "LNG", 9, "1", 303, 0, "NUMERO") +
                               Fila("DEC_Z83", 4, "COMPLEMENTARIA", "BOO", 1, "1", 304, 0, "TEXTO") +
                               Fila("DEC_Z83", 5, "OBS", "STR", 20, "1", 305, 0, "TEXTO") +
                               Fila("OTROS", 1, "SELLO", "STR", 13, "0", 1, 0, "TEXTO") +
                               Fila("PRESENTADOR", 1, "REF_6", "STR", 13, "6", 14, 0, "TEXTO") +
                               Fila("PRESENTADOR", 2, "TOT_PERCEPTORES", "LNG", 9, "6", 23, 0, "NUMERO") +
                               Fila("PRESENTADOR", 3, "TOT_RETENEDORES", "LNG", 9, "6", 22, 0, "NUMERO") +
                               Fila("PRESENTADOR", 4, "SIGLAS", "STR", 2, "0", 103, 0, "TEXTO") +
                               Fila("PRESENTADOR", 5, "VIA", "STR", 30, "0", 104, 0, "TEXTO") +
                               Fila("PRESENTADOR", 6, "NUMERO", "LNG", 5, "0", 105, 0, "NUMERO") +
                               Fila("PRESENTADOR", 7, "CP", "LNG", 5, "0", 113, 0, "NUMERO") +
                               Fila("PRESENTADOR", 8, "MUNICIPIO", "STR", 30, "0", 110, 0, "TEXTO") +
                               Fila("RETENEDOR", 1, "NIF_RET_1", "STR", 9, "1", 201, 0, "TEXTO") +
                               Fila("RETENEDOR", 2, "SIGLAS", "STR", 2, "1", 203, 0, "TEXTO") +
                               Fila("RETENEDOR", 3, "VIA", "STR", 30, "1", 204, 0, "TEXTO") +
                               Fila("RETENEDOR", 4, "NUMERO", "LNG", 5, "1", 205, 0, "NUMERO") +
                               Fila("RETENEDOR", 5, "CP", "LNG", 5, "1", 213, 0, "NUMERO") +
                               Fila("RETENEDOR", 6, "MUNICIPIO", "STR", 30, "1", 210, 0, "TEXTO");
        // These are the four names used in the first field of the property rows, in the same
        // order; a row added for another object needs its name here too.
        ZJTest::EscribirBytes(dir.filePath("OBJ_OBJ.TXT"),
                              "DEC_Z83\r\nOTROS\r\nPRESENTADOR\r\nRETENEDOR\r\n");
        ZJTest::EscribirBytes(dir.filePath("OBJ_PRO.TXT"), pro);
        // almac only receives the two paths here; both must be set before booCargarGestorObjetos
        // is given it as its source.
        almac.strFicheroObjetos(dir.filePath("OBJ_OBJ.TXT"));
        almac.strFicheroPropiedades(dir.filePath("OBJ_PRO.TXT"));
        EXPECT_TRUE(gestor.booCargarGestorObjetos(almac));
        // Each row holds a number, a GRV or MEN mark and two texts, the second of them in the last
        // field.
        ZJTest::EscribirBytes(dir.filePath("MENSAJES.TXT"),
                              "800|GRV|Retenedores|R\r\n801|GRV|Perceptores|P\r\n994|GRV|Repetidos|E\r\n"
                              "400|MEN|Preparando|Prestatzen\r\n846|MEN|Retenedor:|Atxikitzailea:\r\n");
        msg.strFicheroMensajes(dir.filePath("MENSAJES.TXT"));
        EXPECT_TRUE(msg.booCargarTabla());
        // Describes the one parameter, IDIOMA in section Parametros, that the P.INI written next
        // gives a value to. The description is loaded before the values.
        ZJTest::EscribirBytes(dir.filePath("PAR.TXT"), "N|TXT|Parametros|IDIOMA|IDIOMA|1||C|TXT\r\n");
        ZJTest::EscribirBytes(dir.filePath("P.INI"), "[Parametros]\r\nIDIOMA=C\r\n");
        // Filled in by the call below but not checked; the expectation looks only at the returned
        // value.
        bool booAceptado = false;
        EXPECT_TRUE(par.booCargar_FicConfiguracion(dir.filePath("PAR.TXT")));
        EXPECT_TRUE(par.booCargar_FicParametros(dir.filePath("P.INI"), booAceptado, false));
    }
};

} // namespace ZJTestObjetos
