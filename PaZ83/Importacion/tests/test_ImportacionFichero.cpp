// An import from end to end: the import manager and the program's import object set up as the
// main window's import command sets them, the wizard taken through its four steps as the user
// takes it, over a data file written by hand in the Windows code page and its twin in the DOS
// one (both made by iconv), into fresh working databases read back by the sqlite3 tool.
#include "ApoyoImportador.h"

#include "clsDeclaracion.h"
#include "clsEntidad.h"
#include "clsPerceptor.h"
#include "clsRetenedor.h"
#include "CodePage.h"

#include <QRegularExpression>

using namespace ApoyoImportador;

namespace {

class ImportacionFichero : public PruebaImportador {
protected:
    void SetUp() override {
        PruebaImportador::SetUp();
        if (HasFatalFailure()) return;
        strPrograma = dir.filePath(U("PROGRAMA"));
        ASSERT_TRUE(QDir().mkpath(strPrograma + U("/MODIMP/_PRN")));
        ASSERT_TRUE(QFile::copy(RutaDefiniciones(), strPrograma + U("/PAZ83R05.MDB")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/F_ENT.TXT"),
                                strPrograma + U("/MODIMP/_PRN/F_ENT.TXT")));
        Plataforma::FijarCarpetaPrograma(strPrograma);
        PAZ83::gstrCarpetaTrabajo = QFileInfo(strRutaW).absolutePath();
    }
    void TearDown() override {
        Plataforma::FijarCarpetaPrograma(QString());
        PAZ83::gstrCarpetaTrabajo.clear();
        PruebaImportador::TearDown();
    }

    // The text in a code page, by iconv.
    static QByteArray Iconv(const QString& texto, const char* pagina) {
        QProcess p;
        p.start(U("iconv"), {U("-f"), U("UTF-8"), U("-t"), U(pagina)});
        p.write(texto.toUtf8());
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput();
    }
    QString Fichero(const QStringList& lineas, const char* pagina, const QString& nombre) {
        const QString ruta = dir.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Iconv(lineas.join(U("\r\n")) + U("\r\n"), pagina));
        return ruta;
    }

    // What the wizard showed: each block's counters and the others row, and the import's list.
    struct Resultado {
        QStringList contadores;
        QString strOtros;
        QStringList lista;
        QString strFinal;
    };
    // The import command's manager and object over the file, the wizard gone through as the user
    // goes: file and character set, analysis, (no records already there), import, close.
    Resultado ImportarFichero(const QString& ruta, bool booAscii) {
        Resultado r;
        std::shared_ptr<PAZ83::clsImportador> imp;
        auto g = PAZ83::CrearGestorImportacion(U("C"), imp);
        EXPECT_TRUE(g && imp);
        if (!g) return r;
        EXPECT_EQ(g->objAppImportacion(), imp);
        EXPECT_EQ(imp->strIdioma, U("C"));
        EXPECT_EQ(g->strModelo(), U("Z83"));
        EXPECT_TRUE(g->colListas()->booExiste(PAZ83::gstrLISTA_RETENEDORES));
        // The wizard as the manager's MostrarVentana shows it, driven here without its wait.
        {
            F_IMPORTAR frm;
            frm.objGesImportacion = g.get();
            frm.show();
            EXPECT_EQ(frm.cboFormato().currentText(), Mensaje("PAN", 27));
            frm.txt(0).setText(ruta);
            frm.cboJuego().setCurrentIndex(booAscii ? 1 : 0);
            frm.cmd(1).click(); // the analysis
            EXPECT_EQ(frm.lngPaso(), 1);
            for (int k = 0; k < 2; ++k)
                if (frm.lblProcesados(k))
                    r.contadores << frm.lblProcesados(k)->text() + u'/' + frm.lblCorrectos(k)->text() + u'/' +
                                        frm.lblErroneos(k)->text() + u'/' + frm.lblRechazados(k)->text();
            if (QLabel* otros = frm.lblRechazados(F_IMPORTAR::intOTROS)) r.strOtros = otros->text();
            frm.cmd(1).click();
            EXPECT_EQ(frm.lngPaso(), 2);
            frm.cmd(1).click(); // the import
            EXPECT_EQ(frm.lngPaso(), 3);
            for (int i = 0; i < frm.lstErrores().count(); ++i)
                r.lista << frm.lstErrores().item(i)->text();
            r.strFinal = frm.lbl(9).text();
        }
        g.reset();
        imp.reset();
        return r;
    }

    // Every row the import may write, by the sqlite3 tool.
    QStringList Volcado(const QString& strBD) const {
        QStringList r;
        for (const char* sql :
             {"SELECT * FROM PERSONAS ORDER BY NIF", "SELECT * FROM RETENEDOR ORDER BY NIF",
              "SELECT * FROM PERCEPTOR ORDER BY COD_PER", "SELECT * FROM MARCAS_IMPORTACION ORDER BY 1"})
            r << Sqlite3(strBD, U(sql));
        return r;
    }

    // A fresh working database of its own, with its submitter, in its own work folder.
    void NuevaBaseTrabajo(const char* carpeta) {
        using namespace PAZ83;
        bd.reset();
        SentenciasRegistro::LiberarSentencias();
        goInterfazAlmacEscritura->CerrarBD();
        const QString strCarpeta = dir.filePath(U(carpeta));
        ASSERT_TRUE(QDir().mkpath(strCarpeta));
        strRutaW = strCarpeta + U("/PAZ83W05.MDB");
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB"), strRutaW));
        QFile::setPermissions(strRutaW, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_TRUE(goInterfazAlmacEscritura->booConectar(strRutaW, false, false));
        gstrCarpetaTrabajo = strCarpeta;
        bd = std::make_unique<ConexionPrueba>(strRutaW);
        bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A48000009', 'GESTORIA')"));
        bd->booEjecutar(U("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO, TIPO_CONTACTO) "
                          "VALUES ('PRESENTADOR', 'A48000009', 'Perez, Juan', 'P')"));
    }

    // Two withholders, the first with two recipients, the second with one; names beyond ASCII;
    // the last recipient's pay negative unless told otherwise.
    static QStringList Lineas(bool booNegativo = true) {
        Perceptor p1;
        p1.strNifRet = U("B95000006");
        p1.strNombre = U("Muñoz Ibáñez, José");
        Perceptor p2 = p1;
        p2.strNifPer.clear();
        p2.strNifRep = U("22222222J");
        p2.strNombre = U("Peña Güell, Íñigo");
        p2.strProvincia = U("20");
        Perceptor p3;
        p3.strNifRet = U("B95000014");
        p3.strNifPer = U("33333333P");
        p3.strNombre = U("Çaba Ortúzar, Ane");
        if (booNegativo) {
            p3.strSignoInt = U("N");
            p3.strRetencion = U("-2500");
        }
        return {LineaRetenedor(U("B95000006"), U("Construcciones Añorga, S.L.")), LineaPerceptor(p1),
                LineaPerceptor(p2), LineaRetenedor(U("B95000014"), U("Ederra Kooperatiba")),
                LineaPerceptor(p3)};
    }

    QString strPrograma;
};

TEST_F(ImportacionFichero, ElFicheroYSuGemeloDosDanLasMismasFilasYMarcas) {
    const QStringList lineas = Lineas();
    const QString strAnsi = Fichero(lineas, "CP1252", U("DATOS_ANSI.TXT"));
    const QString strAscii = Fichero(lineas, "CP850", U("DATOS_ASCII.TXT"));
    ASSERT_NE(ZJTest::LeerBytes(strAnsi), ZJTest::LeerBytes(strAscii)) << "the two code pages differ here";

    const Resultado ansi = ImportarFichero(strAnsi, false);
    EXPECT_EQ(ansi.strOtros, U("0"));
    EXPECT_EQ(ansi.contadores.value(0).section(u'/', 0, 0), U("2"));
    EXPECT_EQ(ansi.contadores.value(1).section(u'/', 0, 0), U("3"));
    EXPECT_EQ(ansi.contadores.value(1).section(u'/', 3, 3), U("0"));
    // The two withholders' lines carry no contact person nor province (record "8" does), and the
    // last recipient's pay is negative: the analysis found faults in them, and the list says so.
    EXPECT_EQ(ansi.contadores.value(0).section(u'/', 2, 2), U("2"));
    EXPECT_EQ(ansi.lista, (QStringList{Mensaje("IMPORTAR", 49) + U(" (B95000006)"),
                                       Mensaje("IMPORTAR", 49) + U(" (B95000014)"),
                                       Mensaje("IMPORTAR", 50) + U(" (33333333P)")}));
    const QStringList primero = Volcado(strRutaW);
    // Names in the data file's alphabet (the wizard's reading keeps Ñ and drops the accents); the
    // one known by its representative is named in its recipient row.
    EXPECT_EQ(Sqlite3(strRutaW, U("SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF")),
              (QStringList{U("11111111H|MUÑOZ IBAÑEZ JOSE"), U("22222222J|"), U("33333333P|CABA ORTUZAR ANE"),
                           U("A48000009|GESTORIA"), U("B95000006|CONSTRUCCIONES AÑORGA, S.L."),
                           U("B95000014|EDERRA KOOPERATIBA")}));
    EXPECT_EQ(
        Sqlite3(strRutaW, U("SELECT NIF_RET, NIF, COD_REP, COD_PER, NOMBRE_REP, IMP_PERC_INT, RETEN_PRACT "
                            "FROM PERCEPTOR ORDER BY COD_PER")),
        (QStringList{U("B95000006|11111111H|0|1||1000|150"),
                     U("B95000006|22222222J|1|2|PEÑA GUELL IÑIGO|1000|150"),
                     U("B95000014|33333333P|0|3||-1000|-25")}));
    EXPECT_EQ(Sqlite3(strRutaW, U("SELECT NIF, EJERCICIO FROM RETENEDOR ORDER BY NIF")),
              (QStringList{U("B95000006|2005"), U("B95000014|2005")}));
    EXPECT_EQ(Sqlite3(strRutaW, U("SELECT * FROM MARCAS_IMPORTACION ORDER BY 1")),
              (QStringList{U("B95000006"), U("B95000014")}));

    NuevaBaseTrabajo("TRABAJO2");
    const Resultado ascii = ImportarFichero(strAscii, true);
    EXPECT_EQ(ascii.contadores, ansi.contadores);
    EXPECT_EQ(ascii.lista, ansi.lista);
    EXPECT_EQ(Volcado(strRutaW), primero);
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

// The records of the submitter and the withholder's additional record belong to no import
// entity: refused, under the others row, and the rest comes in as before.
TEST_F(ImportacionFichero, LosRegistrosDelPresentadorYElAdicionalVanAOtros) {
    QStringList lineas = Lineas();
    lineas.insert(4, Linea("8", {{"NIF_RET_8", U("B95000014")}}));
    lineas.insert(3, Linea("8", {{"NIF_RET_8", U("B95000006")}}));
    lineas.prepend(Linea("6", {{"NIF_PRE_6", U("A48000009")}}));
    lineas.prepend(Linea("0", {{"NIF_PRE_0", U("A48000009")}}));
    const Resultado r = ImportarFichero(Fichero(lineas, "CP1252", U("PRESENTACION.TXT")), false);
    EXPECT_EQ(r.strOtros, U("4"));
    EXPECT_EQ(r.contadores.value(0).section(u'/', 0, 0), U("2"));
    EXPECT_EQ(r.contadores.value(1).section(u'/', 0, 0), U("3"));
    EXPECT_EQ(Sqlite3(strRutaW, U("SELECT count(*) FROM PERCEPTOR")), QStringList{U("3")});
    EXPECT_EQ(Sqlite3(strRutaW, U("SELECT count(*) FROM RETENEDOR")), QStringList{U("2")});
}

// Lines of the wrong length and a recipient of another withholder: a line short only by its
// trailing blanks (as an editor leaves it) is taken whole; one cut into its data, or longer than
// its record, is refused with a reason that says which; the recipient of another withholder is
// left out and the log says why.
TEST_F(ImportacionFichero, LineasDeLongitudErroneaYPerceptoresDeOtroRetenedor) {
    Perceptor p1;
    p1.strNifRet = U("B95000006");
    p1.strNombre = U("MUÑOZ IBAÑEZ, JOSE");
    Perceptor p2 = p1;
    p2.strNifPer = U("22222222J");
    Perceptor p3 = p1;
    p3.strNifPer = U("33333333P");
    Perceptor p4 = p1;
    p4.strNifPer = U("44444444A");
    p4.strNifRet = U("B95000014");
    QString strSinBlancos = LineaRetenedor(U("B95000006"), U("Construcciones Añorga, S.L."));
    while (strSinBlancos.endsWith(u' '))
        strSinBlancos.chop(1);
    const QString strLarga = LineaPerceptor(p2) + U("XXXXXXXXXX");
    const QString strCorta = LineaPerceptor(p3).left(95);
    const QStringList lineas = {strSinBlancos, LineaPerceptor(p1), strLarga, strCorta, LineaPerceptor(p4)};
    ASSERT_LT(strSinBlancos.size(), Linea("1", {}).size());
    const Resultado r = ImportarFichero(Fichero(lineas, "CP1252", U("LONGITUDES.TXT")), false);
    // The withholder taken (correct or erroneous by its own data), never refused for its length.
    EXPECT_TRUE(r.contadores.value(0).startsWith(U("1/")) && r.contadores.value(0).endsWith(U("/0")))
        << r.contadores.value(0).toStdString();
    EXPECT_EQ(r.contadores.value(1), U("2/1/0/1")) << "the other withholder's recipient is refused";
    EXPECT_EQ(r.strOtros, U("3")) << "every refused line: the long, the short and the other withholder's";
    EXPECT_EQ(Sqlite3(strRutaW, U("SELECT NIF_RET, NIF FROM PERCEPTOR ORDER BY COD_PER")),
              QStringList{U("B95000006|11111111H")});
    EXPECT_EQ(Sqlite3(strRutaW, U("SELECT NOMBRE FROM PERSONAS WHERE NIF = 'B95000006'")),
              QStringList{U("CONSTRUCCIONES AÑORGA, S.L.")});

    // The log of the refused lines says why each was left out.
    const QString strLog = Plataforma::strDesdeAnsi(ZJTest::LeerBytes(strPrograma + U("/Importacion.Log")));
    auto Motivos = [&](const QString& strNif) {
        const qsizetype i = strLog.indexOf(strNif);
        const qsizetype j = strLog.indexOf(QRegularExpression(U("\\r\\n {5}\\d+  ")), i);
        return strLog.mid(i, j < 0 ? -1 : j - i);
    };
    EXPECT_TRUE(Motivos(U("22222222J")).contains(U("demasiado largo"))) << strLog.toStdString();
    EXPECT_TRUE(Motivos(U("22222222J")).contains(U("%1").arg(strLarga.size()))) << strLog.toStdString();
    EXPECT_TRUE(Motivos(U("33333333P")).contains(U("demasiado corto"))) << strLog.toStdString();
    EXPECT_TRUE(Motivos(U("44444444A")).contains(U("B95000014"))) << strLog.toStdString();
    EXPECT_TRUE(Motivos(U("44444444A")).contains(U("B95000006"))) << strLog.toStdString();
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

// Records the analysis found faults in come in, and the last step names each of them beside the
// texts of what did not come in; a correct recipient gets no line.
TEST_F(ImportacionFichero, LoQueEntraConErroresSeNombraAlFinal) {
    Perceptor bueno;
    bueno.strNifRet = U("B95000007"); // its check letter is wrong
    Perceptor nifMalo = bueno;
    nifMalo.strNifPer = U("11111112H");
    Perceptor provinciaMala = bueno;
    provinciaMala.strNifPer = U("22222222J");
    provinciaMala.strProvincia = U("99");
    const Resultado r = ImportarFichero(
        Fichero({LineaRetenedor(U("B95000007"), U("Acme, S.A.")), LineaPerceptor(bueno), LineaPerceptor(nifMalo),
                 LineaPerceptor(provinciaMala)},
                "CP1252", U("ERRORES.TXT")),
        false);
    EXPECT_EQ(r.contadores.value(0), U("1/0/1/0"));
    EXPECT_EQ(r.contadores.value(1), U("3/1/2/0"));
    EXPECT_EQ(r.lista, (QStringList{Mensaje("IMPORTAR", 49) + U(" (B95000007)"),
                                    Mensaje("IMPORTAR", 50) + U(" (11111112H)"),
                                    Mensaje("IMPORTAR", 50) + U(" (22222222J)")}));
    EXPECT_FALSE(Mensaje("IMPORTAR", 49).isEmpty());
    EXPECT_NE(Mensaje("IMPORTAR", 49), Mensaje("IMPORTAR", 50));
    EXPECT_EQ(Sqlite3(strRutaW, U("SELECT NIF_RET, NIF FROM PERCEPTOR ORDER BY COD_PER")),
              (QStringList{U("B95000007|11111111H"), U("B95000007|11111112H"), U("B95000007|22222222J")}));
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

} // namespace

namespace {

// The lines the program's record classes write of the stored withholders and their recipients
// (records "1", "8" and "2"), the lines of the submission run's data file.
QStringList LineasDelPrograma(const QStringList& nifs) {
    // The run's own values, as the submission run gives them.
    Coleccion otros;
    EXPECT_TRUE(PAZ83::goGestorObjetos->booCrearObjeto(U("OTROS"), otros));
    for (const auto& [campo, valor] :
         {std::pair{"MODELO", Variante(U("Z83"))}, std::pair{"EJERCICIO", Variante(int32_t{2005})},
          std::pair{"IDIOMA", Variante(U("C"))}, std::pair{"FIRMA_LOC", Variante(U("BILBAO"))},
          std::pair{"FIRMA_DIA", Variante(U("5"))}, std::pair{"FIRMA_MES", Variante(U("MARZO"))},
          std::pair{"FIRMA_ANO", Variante(U("2006"))}, std::pair{"SOPORTE", Variante(U("D"))}})
        EXPECT_TRUE(PAZ83::goGestorObjetos->AsignarValor(U("OTROS"), U(campo), valor, otros)) << campo;
    Coleccion lineas;
    for (const QString& strNif : nifs) {
        Coleccion ret, dec, filas;
        EXPECT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(ret, strNif));
        EXPECT_TRUE(PAZ83::clsDeclaracion().booBAS_MEM(dec, ret));
        EXPECT_TRUE(PAZ83::clsRetenedor().booObtenerRegistros(ret, dec, otros, lineas));
        EXPECT_TRUE(PAZ83::clsDeclaracion().booObtenerPerceptores(strNif, filas));
        for (const Variante& v : filas) {
            const auto f = v.colValor();
            Coleccion per;
            EXPECT_TRUE(PAZ83::clsPerceptor().booBAS_MEM(per, ret, f->Item(1).strCStr(), f->Item(2).strCStr(),
                                                         f->Item(3).strCStr().toInt()));
            EXPECT_TRUE(PAZ83::clsPerceptor().booObtenerRegistroPerceptor(ret, per, otros, lineas));
        }
    }
    QStringList r;
    for (const Variante& v : lineas)
        r << v.strCStr();
    return r;
}

} // namespace

// What the program writes of its withholders, imported into an empty database, gives them back:
// their identification and every recipient line with its amounts.
TEST_F(ImportacionFichero, LoQueElProgramaEscribeSeImportaIgual) {
    // The record classes write no line of a negative amount yet: the amounts here are positive.
    ImportarFichero(Fichero(Lineas(false), "CP1252", U("DATOS.TXT")), false);
    const char* consultas[] = {
        "SELECT R.NIF, S.NOMBRE, R.EJERCICIO FROM RETENEDOR R JOIN PERSONAS S ON S.NIF = R.NIF ORDER BY "
        "R.NIF",
        "SELECT P.NIF_RET, P.NIF, P.COD_REP, P.NOMBRE_REP, S.NOMBRE, S.PRO_COD, P.CLAVE_PER, P.SUBCLAVE, "
        "P.EJ_DEVENGO, P.IMP_PERC_INT, P.VAL_PERC_ESP, P.RETEN_PRACT, P.GAS_SEG_SOC, P.DISCAPACIDAD "
        "FROM PERCEPTOR P JOIN PERSONAS S ON S.NIF = P.NIF ORDER BY P.COD_PER",
        "SELECT * FROM MARCAS_IMPORTACION ORDER BY 1"};
    QStringList antes;
    for (const char* c : consultas)
        antes << Sqlite3(strRutaW, U(c));
    ASSERT_EQ(Sqlite3(strRutaW, U("SELECT count(*) FROM PERCEPTOR")), QStringList{U("3")});

    const QStringList lineas = LineasDelPrograma({U("B95000006"), U("B95000014")});
    const QStringList cajas = Cajas();
    EXPECT_TRUE(cajas.isEmpty()) << cajas.join(u'\n').toStdString();
    ASSERT_EQ(lineas.size(), 7) << "two records of each withholder and one of each recipient";
    const QString strFichero = Fichero(lineas, "CP1252", U("PROGRAMA.TXT"));
    NuevaBaseTrabajo("TRABAJO2");
    const Resultado r = ImportarFichero(strFichero, false);
    EXPECT_EQ(r.strOtros, U("2")) << "records 8";
    QStringList despues;
    for (const char* c : consultas)
        despues << Sqlite3(strRutaW, U(c));
    EXPECT_EQ(despues, antes);
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

// A value of a line that the program's own field cannot hold (the municipality code is five
// digits in the file, three in the program, as the withholder window fills it from the postal
// code): the withholder is refused with its recipients, the log names the record and the field,
// and nothing of it reaches the database; the withholder after it comes in. Within the field's
// digits the value is taken as it is.
TEST_F(ImportacionFichero, UnValorQueNoCabeEnSuCampoRechazaSuRegistro) {
    struct Caso {
        const char* szMunicipio;
        bool booCabe;
        const char* szGuardado; // MUN_COD stored when it fits
    };
    for (const Caso& c : {Caso{"48020", false, ""}, Caso{"01000", false, ""}, Caso{"00999", true, "999"},
                          Caso{"00001", true, "1"}}) {
        SCOPED_TRACE(c.szMunicipio);
        NuevaBaseTrabajo(c.szMunicipio);
        Perceptor p1;
        p1.strNifRet = U("B95000006");
        Perceptor p2;
        p2.strNifRet = U("B95000014");
        p2.strNifPer = U("33333333P");
        const QStringList lineas = {
            LineaRetenedor(U("B95000006"), U("Construcciones Añorga, S.L."),
                           {{"MUNICIPIO_COD", U(c.szMunicipio)}, {"CP", U("48001")}}),
            LineaPerceptor(p1), LineaRetenedor(U("B95000014"), U("Ederra Kooperatiba")), LineaPerceptor(p2)};
        const Resultado r = ImportarFichero(Fichero(lineas, "CP1252", U("MUNICIPIO.TXT")), false);
        const QStringList retenedores = Sqlite3(strRutaW, U("SELECT NIF FROM RETENEDOR ORDER BY NIF"));
        const QStringList perceptores =
            Sqlite3(strRutaW, U("SELECT NIF_RET FROM PERCEPTOR ORDER BY NIF_RET"));
        const QString strLog =
            Plataforma::strDesdeAnsi(ZJTest::LeerBytes(strPrograma + U("/Importacion.Log")));
        if (c.booCabe) {
            EXPECT_EQ(r.strOtros, U("0")) << strLog.toStdString();
            EXPECT_EQ(retenedores, (QStringList{U("B95000006"), U("B95000014")}));
            EXPECT_EQ(perceptores, (QStringList{U("B95000006"), U("B95000014")}));
            EXPECT_EQ(
                Sqlite3(strRutaW, U("SELECT CP || '|' || MUN_COD FROM PERSONAS WHERE NIF = 'B95000006'")),
                QStringList{U("48001|") + U(c.szGuardado)});
            continue;
        }
        // Refused: the withholder by its value, its recipient for want of it; the rest is taken.
        EXPECT_EQ(r.contadores.value(0).section(u'/', 3, 3), U("1")) << r.contadores.join(u' ').toStdString();
        EXPECT_EQ(r.contadores.value(1).section(u'/', 3, 3), U("1")) << r.contadores.join(u' ').toStdString();
        EXPECT_EQ(r.strOtros, U("2"));
        EXPECT_EQ(retenedores, QStringList{U("B95000014")});
        EXPECT_EQ(perceptores, QStringList{U("B95000014")});
        EXPECT_EQ(Sqlite3(strRutaW, U("SELECT count(*) FROM PERSONAS WHERE NIF = 'B95000006'")),
                  QStringList{U("0")});
        EXPECT_EQ(Sqlite3(strRutaW, U("SELECT * FROM MARCAS_IMPORTACION ORDER BY 1")),
                  QStringList{U("B95000014")});
        // The log names the record, the field, the value and what the field holds.
        const qsizetype i = strLog.indexOf(U("B95000006"));
        ASSERT_GE(i, 0) << strLog.toStdString();
        const QString strMotivos = strLog.mid(i, strLog.indexOf(U("11111111H"), i) - i);
        for (const QString& s :
             {Mensaje("GRP", 2) + U(" B95000006"), U("Código de municipio"), U(c.szMunicipio), U(" 3 ")})
            EXPECT_TRUE(strMotivos.contains(s)) << s.toStdString() << "\n" << strLog.toStdString();
    }
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}
