// The Internet output of a print run: the sealed file of the run's declarations, read back with
// unzip, and its sheet, read back with pdftotext and pdfinfo.
#include "ApoyoInternet.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace ZJMZ8305;
using namespace ZJTestRegistros;
using namespace ZJTestInternet;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

using Internet = RunInternet;

} // namespace

// A run of one declaration puts a single entry in the file: the submitter gets none, so
// `NUMERO='1'` counts the withholder's declaration alone. The mark INDIVIDUAL excludes both
// collective marks, and the count of declarations stays empty instead of reading "1".
TEST_F(Internet, UnaDeclaracionEsIndividual) {
    // Kept, because the lines of its own file are the base for the records expected below.
    auto dec = Declaracion(0);
    ASSERT_TRUE(Obtener());
    EXPECT_TRUE(colErrores.booVacia()) << Codigos(colErrores).join(',').toStdString();
    const Archivo a = Leer();
    EXPECT_TRUE(a.texto.contains("<RD NUMERO='1'>"));
    // An ASSERT, since the next line indexes the list; an EXPECT would go on and read past the end
    // of an empty one.
    ASSERT_EQ(a.declaraciones.size(), 1u);
    const auto& d = a.declaraciones[0];
    EXPECT_EQ(d.at("INDIVIDUAL"), "X");
    EXPECT_EQ(d.at("COLECTIVA_PRESENTADOR"), "");
    EXPECT_EQ(d.at("COLECTIVA_RETENEDOR"), "");
    EXPECT_EQ(d.at("NUMERO_DECLARACIONES"), "");
    EXPECT_TRUE(a.texto.contains("<IDENTIFICADOR>ATXIKITZAILEA / RETENEDOR</IDENTIFICADOR>"));
    EXPECT_TRUE(a.texto.contains("<TIPO_DECLARACION>Banakoa / Individual</TIPO_DECLARACION>"));
    EXPECT_TRUE(a.texto.contains("<NIF>" + NifRetenedor(0) + "</NIF>"));
    // Records "1" and "2" in file order, only the "1" with the Internet support; the
    // declaration's own file keeps the diskette's.
    ASSERT_EQ(a.registros.size(), 1u);
    ASSERT_EQ(a.registros[0].size(), 2);
    const QList<QByteArray> lineasDisco = LineasFichero(dec->strFicheroDisco);
    ASSERT_EQ(lineasDisco.size(), 2);
    // The file on disk holds ANSI bytes, so they are decoded before being compared with the
    // archive's text.
    const QString strDisco1 = Plataforma::strDesdeAnsi(lineasDisco[0]);
    EXPECT_EQ(r.Campo(a.registros[0][0], "TIPO_REG"), "1");
    EXPECT_EQ(r.Campo(a.registros[0][0], "SOPORTE"), "I");
    EXPECT_EQ(r.Campo(strDisco1, "SOPORTE"), "D");
    // The expected record is the diskette's line with SOPORTE alone changed from "D" to "I".
    // Comparing whole lines then fails on any other field that the Internet route alters or
    // shifts.
    QString strEsperado = strDisco1;
    ASSERT_TRUE(r.procDatos.booFTO_AsignarValor(strEsperado, "I", "SOPORTE", QString(), 0));
    EXPECT_EQ(a.registros[0][0], strEsperado);
    EXPECT_EQ(r.Campo(a.registros[0][1], "TIPO_REG"), "2");
    EXPECT_EQ(a.registros[0][1], Plataforma::strDesdeAnsi(lineasDisco[1]));
    // The sheet: one page, titled for the job.
    EXPECT_EQ(PDFs().size(), 1);
    EXPECT_TRUE(guion->cajas.empty()) << Cajas().toStdString();
}

// From several declarations the file gains an entry for the submitter, placed first: 3
// declarations give 4 entries. Entry 0 carries the totals and a record "0"; entries 1 to 3 are the
// withholders', each with two records and no count of its own.
TEST_F(Internet, TresDeclaracionesSonColectivas) {
    for (int i = 0; i < 3; ++i)
        Declaracion(i);
    // Copied before the run, to show afterwards that the "I" went into the archive's copy only and
    // the submitter's record in memory is unchanged. The collection counts from 1.
    const QString strRegistro0 = r.pres->objPresentador.colRegistros.Item(1).strValor();
    ASSERT_TRUE(Obtener());
    const Archivo a = Leer();
    EXPECT_TRUE(a.texto.contains("<RD NUMERO='4'>"));
    ASSERT_EQ(a.declaraciones.size(), 4u);
    // The submitter's own first: its totals, its one record "0" with the Internet support.
    EXPECT_EQ(a.declaraciones[0].at("COLECTIVA_PRESENTADOR"), "X");
    EXPECT_EQ(a.declaraciones[0].at("COLECTIVA_RETENEDOR"), "");
    EXPECT_EQ(a.declaraciones[0].at("INDIVIDUAL"), "");
    EXPECT_EQ(a.declaraciones[0].at("NUMERO_DECLARACIONES"), "3");
    EXPECT_EQ(a.declaraciones[0].at("NUMERO_PERCEPTORES"), "3");
    EXPECT_EQ(a.declaraciones[0].at("NIF"), "12345678Z");
    ASSERT_EQ(a.registros[0].size(), 1);
    EXPECT_EQ(r.Campo(a.registros[0][0], "TIPO_REG"), "0");
    EXPECT_EQ(r.Campo(a.registros[0][0], "SOPORTE"), "I");
    EXPECT_EQ(r.Campo(r.pres->objPresentador.colRegistros.Item(1).strValor(), "SOPORTE"), "D");
    EXPECT_EQ(r.pres->objPresentador.colRegistros.Item(1).strValor(), strRegistro0);
    // Index 0 is the submitter's, so archive entry i matches the declaration built with i - 1.
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& d = a.declaraciones[i];
        EXPECT_EQ(d.at("COLECTIVA_RETENEDOR"), "X");
        EXPECT_EQ(d.at("COLECTIVA_PRESENTADOR"), "");
        EXPECT_EQ(d.at("INDIVIDUAL"), "");
        EXPECT_EQ(d.at("NUMERO_DECLARACIONES"), "");
        EXPECT_EQ(d.at("NIF"), NifRetenedor(i - 1));
        ASSERT_EQ(a.registros[i].size(), 2);
        EXPECT_EQ(r.Campo(a.registros[i][0], "SOPORTE"), "I");
    }
    // Every declaration carries the run's identification: the submitter's.
    EXPECT_EQ(a.texto.count("<IDENTIFICADOR>AURKEZLEA / PRESENTADOR</IDENTIFICADOR>"), 4);
    // These values belong to the run, not to the declaration, so each of the 4 entries repeats
    // them, the withholders' included.
    EXPECT_EQ(a.texto.count("<TIPO_DECLARACION>Taldekakoa / Colectiva</TIPO_DECLARACION>"), 4);
    EXPECT_EQ(a.texto.count("<NIF>12345678Z</NIF>"), 4);
    EXPECT_TRUE(guion->cajas.empty()) << Cajas().toStdString();
}

TEST_F(Internet, DomicilioTelefonoYTipoDelRetenedor) {
    // `c1` and `c8` override fields of the records "1" and "8" before the declaration is built.
    // Only the elements listed in `esperados` are compared, so a case says nothing about the
    // others.
    struct Caso {
        const char* szNombre;
        Campos c1, c8;
        std::map<QString, QString> esperados;
        // Values the re-validation refuses in a data file, set in the withholder's record.
        Campos valores = {};
    };
    // Province fills two digits and municipality three, so 1 and 59 give "01059", while zeros give
    // an empty code. A NUMERO of 0 drops the letter with it. Empty parts of the staircase, floor
    // and door leave no double blank: "2", "" and "IZ" give "2 IZ". The telephone appears only if
    // the contact's name equals the withholder's, ignoring case and outer blanks. With both
    // COMPLEMENTARIA and SUSTITUTIVA set, neither is marked.
    const Caso casos[] = {
        {"numero y letra", {{"NUMERO", "12"}, {"LETRA", "B"}}, {}, {{"PORTAL", "12B"}}},
        {"sin numero no hay portal", {{"NUMERO", "0"}, {"LETRA", "B"}}, {}, {{"PORTAL", ""}}},
        {"provincia y municipio a cero",
         {{"MUNICIPIO_COD", "0"}},
         {{"PROVINCIA_COD", "0"}},
         {{"CODIGO_POSTAL", ""}}},
        {"codigo de provincia y municipio",
         {{"MUNICIPIO_COD", "59"}},
         {{"PROVINCIA_COD", "1"}},
         {{"CODIGO_POSTAL", "01059"}}},
        {"escalera y puerta sin piso",
         {{"ESCALERA", "2"}, {"PISO", ""}, {"MANO", "IZ"}},
         {},
         {{"ESC_PISO_PUERTA", "2 IZ"}}},
        {"escalera, piso y puerta",
         {{"ESCALERA", "A"}, {"PISO", "3"}, {"MANO", "D"}},
         {},
         {{"ESC_PISO_PUERTA", "A 3 D"}}},
        {"via", {{"SIGLAS", "AV"}, {"VIA", "LIBERTAD"}}, {}, {{"DOMICILIO", "AV LIBERTAD"}}},
        {"contacto es el retenedor, otra caja y blancos",
         {},
         {{"NOM_CONTACTO", " talleres unidos sa"}, {"TEL_CONTACTO", "944222333"}},
         {{"TELEFONO", "944222333"}}},
        {"contacto es otra persona", {}, {{"TEL_CONTACTO", "944222333"}}, {{"TELEFONO", ""}}},
        {"complementaria",
         {{"COMPLEMENTARIA", "C"}, {"SUSTITUTIVA", ""}},
         {},
         {{"COMPLEMENTARIA", "X"}, {"SUSTITUTIVA", ""}}},
        {"complementaria en minuscula",
         {},
         {},
         {{"COMPLEMENTARIA", "X"}, {"SUSTITUTIVA", ""}},
         {{"COMPLEMENTARIA", "c"}}},
        {"sustitutiva",
         {{"COMPLEMENTARIA", ""}, {"SUSTITUTIVA", "S"}},
         {},
         {{"COMPLEMENTARIA", ""}, {"SUSTITUTIVA", "X"}}},
        {"las dos no marcan ninguna",
         {},
         {},
         {{"COMPLEMENTARIA", ""}, {"SUSTITUTIVA", ""}},
         {{"COMPLEMENTARIA", "C"}, {"SUSTITUTIVA", "S"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        // Each case starts from a fresh run; a declaration left from the case before would make
        // the file collective and break the size check below.
        Reiniciar();
        auto dec = Declaracion(0, c.c1, c.c8);
        // The values are changed in the collection the declaration itself holds, and before
        // `Obtener`, so that the run reads them.
        const auto ret = dec->objDeclarante.colValores.Item("RETENEDOR").colValor();
        for (const auto& [strPropiedad, strValor] : c.valores)
            ASSERT_TRUE(r.gestor.AsignarValor("RETENEDOR", strPropiedad, Variante(strValor), *ret));
        ASSERT_TRUE(Obtener());
        const Archivo a = Leer();
        ASSERT_EQ(a.declaraciones.size(), 1u);
        for (const auto& [strElemento, strValor] : c.esperados)
            EXPECT_EQ(a.declaraciones[0].at(strElemento), strValor) << strElemento.toStdString();
    }
    EXPECT_TRUE(guion->cajas.empty()) << Cajas().toStdString();
}

// Checks the submitter's address and telephone, which appear only in the entry of a collective
// file. Hence two declarations in each case, the fewest that produce it, and three entries
// expected.
TEST_F(Internet, DomicilioYTelefonoDelPresentador) {
    struct Caso {
        const char* szNombre;
        Campos c0, c6;
        std::map<QString, QString> esperados;
    };
    // The postcode is padded to five digits, 1001 giving "01001", and 0 gives an empty one. As
    // with the withholder, the telephone is left out when the contact has another name.
    const Caso casos[] = {
        {"el presentador es su contacto",
         {{"NUMERO", "7"}, {"LETRA", ""}, {"ESCALERA", "1"}, {"PISO", "2"}, {"MANO", "A"}, {"CP", "1001"}},
         {},
         {{"PORTAL", "7"},
          {"ESC_PISO_PUERTA", "1 2 A"},
          {"CODIGO_POSTAL", "01001"},
          {"DOMICILIO", "CL MAYOR"},
          {"TELEFONO", "944000000"}}},
        {"contacto de otro nombre",
         {{"CP", "0"}},
         {{"NOM_CONTACTO", "OTRA PERSONA"}},
         {{"CODIGO_POSTAL", ""}, {"TELEFONO", ""}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        Reiniciar(c.c0, c.c6);
        Declaracion(0);
        Declaracion(1);
        ASSERT_TRUE(Obtener());
        const Archivo a = Leer();
        ASSERT_EQ(a.declaraciones.size(), 3u);
        for (const auto& [strElemento, strValor] : c.esperados)
            EXPECT_EQ(a.declaraciones[0].at(strElemento), strValor) << strElemento.toStdString();
    }
    EXPECT_TRUE(guion->cajas.empty()) << Cajas().toStdString();
}

TEST_F(Internet, HojaConLaRutaAcortadaYElTamano) {
    // A path longer than the sheet's 60 characters.
    const QString strCarpeta = r.dir.filePath("una carpeta de envios con un nombre muy largo/y otra mas");
    // The folder must exist beforehand: the run does not create it, and a path in a missing folder
    // ends in error "107".
    ASSERT_TRUE(QDir().mkpath(strCarpeta));
    FicheroInternet(strCarpeta + "/ENVIO2005.Z83");
    for (int i = 0; i < 3; ++i)
        Declaracion(i);
    ASSERT_TRUE(Obtener());
    const QFileInfo fi(strFicheroInternet);
    ASSERT_TRUE(fi.isFile());
    const QStringList pdfs = PDFs();
    ASSERT_EQ(pdfs.size(), 1);
    const Salida info = Ejecutar("pdfinfo", {pdfs[0]});
    EXPECT_TRUE(info.out.contains("Modelo Z83 - Hoja Internet")) << info.out.toStdString();
    EXPECT_TRUE(QString::fromUtf8(info.out).contains(QRegularExpression("Pages:\\s+1\\n")))
        << info.out.toStdString();
    // `-layout` keeps the text of a printed line together, and the final "-" sends the result to
    // standard output.
    const QString strTexto = QString::fromUtf8(Ejecutar("pdftotext", {"-layout", pdfs[0], "-"}).out);
    // The expected text comes from the program's own shortening function, so the two checks after
    // it pin the result independently: exactly 60 characters, with the file name whole at the end.
    const QString strCorta = ConversionesRegistro::strAcortarRuta(strFicheroInternet, 60);
    EXPECT_EQ(strCorta.size(), 60);
    EXPECT_TRUE(strCorta.endsWith("/ENVIO2005.Z83"));
    EXPECT_TRUE(strTexto.contains(strCorta)) << strTexto.toStdString();
    // Size with "." between thousands, the date of the file, the totals of the run.
    ASSERT_GE(fi.size(), 1000);
    EXPECT_TRUE(strTexto.contains(Miles(fi.size()))) << strTexto.toStdString();
    EXPECT_TRUE(strTexto.contains(fi.lastModified().toString("dd/MM/yyyy")));
    EXPECT_TRUE(strTexto.contains("AURKEZLEA / PRESENTADOR"));
    // The sum over the three equal declarations: 3 x 170,00 = 510,00.
    EXPECT_TRUE(strTexto.contains("510,00 EUR")) << strTexto.toStdString();
    EXPECT_TRUE(guion->cajas.empty()) << Cajas().toStdString();
}

// Each case trips one limit of the file and expects exactly one serious entry, with neither
// archive nor sheet left behind.
TEST_F(Internet, FallosDelFicheroSonErroresGraves) {
    struct Caso {
        const char* szNombre;
        int intDeclaraciones;
        int32_t lngMaxTamano;
        bool booCarpetaInexistente;
        QString strCodigo;
    };
    // The submitter's entry counts too: 101 declarations make 102. The large size limit in the
    // first and third cases keeps "106" out of them, while 200 is less than even a file of two
    // declarations needs.
    const Caso casos[] = {
        {"102 declaraciones con la del presentador", 101, 5000000, false, "105"},
        {"demasiado grande", 2, 200, false, "106"},
        {"carpeta inexistente", 2, 5000000, true, "107"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        // The submitter's totals follow the number of declarations, so that the fault under test
        // is the only one in the run.
        Reiniciar({}, {{"TOT_RETENEDORES", QString::number(c.intDeclaraciones)},
                       {"TOT_PERCEPTORES", QString::number(c.intDeclaraciones)}});
        xml->lngMaxTamaño(c.lngMaxTamano);
        if (c.booCarpetaInexistente) FicheroInternet(r.dir.filePath("no/existe/ENVIO.Z83"));
        for (int i = 0; i < c.intDeclaraciones; ++i)
            Declaracion(i);
        guion->cajas.clear();
        EXPECT_FALSE(Obtener());
        EXPECT_EQ(Codigos(colErrores), QStringList{c.strCodigo});
        // Guards the two reads of item 1 that follow.
        ASSERT_EQ(colErrores.Count(), 1);
        EXPECT_EQ(colErrores.Item(1).colValor()->Item("TIPO").strValor(), "GRV");
        EXPECT_EQ(colErrores.Item(1).colValor()->Item("REFERENCIA").strValor(), "PRES000000001");
        EXPECT_FALSE(QFileInfo::exists(strFicheroInternet));
        EXPECT_TRUE(PDFs().isEmpty());
    }
}

// A failure while the records are being gathered is told differently from one of the file itself:
// `colErrores` stays empty and a single message box reports it. The damaged declaration is the
// middle one, so a good one precedes it and still nothing is written.
TEST_F(Internet, FalloAntesDelFicheroNoDejaNada) {
    Declaracion(0);
    auto dec = Declaracion(1);
    Declaracion(2);
    // The second declaration's records are gone.
    ASSERT_TRUE(QFile::remove(dec->strFicheroDisco));
    EXPECT_FALSE(Obtener());
    EXPECT_TRUE(colErrores.booVacia());
    EXPECT_FALSE(QFileInfo::exists(strFicheroInternet));
    EXPECT_TRUE(PDFs().isEmpty());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Datos Internet");
}

TEST_F(Internet, CanceladoTrasElFicheroNoHayHoja) {
    Declaracion(0);
    // Cancelled before `Obtener` starts, yet the archive is still completed and the call succeeds;
    // the cancel takes effect only between the file and its sheet.
    prog.Cancelar();
    EXPECT_TRUE(Obtener());
    EXPECT_TRUE(colErrores.booVacia());
    // `unzip -t` checks every member against its stored checksum and exits with 0 only if all
    // pass, so this proves a complete archive and not just an existing file.
    EXPECT_EQ(Ejecutar("unzip", {"-t", strFicheroInternet}).codigo, 0);
    EXPECT_TRUE(PDFs().isEmpty());
}
