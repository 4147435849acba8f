// The Internet submission file: golden texts byte for byte (an individual return and a collective
// one), checked by unzip, md5sum, iconv and xmllint; the limits, the numbering, the temporary
// files, and values that would break the file.
#include "ApoyoXML.h"

#include <sys/stat.h>

using namespace ZJM05_GESXML;
using namespace ApoyoXML;

namespace {

// Shared checks and input for the submission tests. Both helpers work with fixed names and values,
// so a golden text depends only on the arguments a test passes.
class Internet : public Carpeta {
protected:
    // The plain copy must match the golden; ZJ_REGENERAR=1 writes it instead (then review the diff).
    void ComprobarDorado(const QString& strDorado) {
        // QVSNET.TXT has a fixed name in the test folder and each generation replaces it, so this
        // must be called before the test generates again.
        const QByteArray texto = ZJTest::LeerBytes(Ruta("QVSNET.TXT"));
        const QString strRuta = QStringLiteral(ZJ_TEST_DATA "/") + strDorado;
        // The comparison below still runs after regenerating, but then it compares the text with
        // the copy just written and proves nothing about the previous golden.
        if (qEnvironmentVariableIsSet("ZJ_REGENERAR")) {
            ASSERT_TRUE(ZJTest::EscribirBytes(strRuta, texto));
        }
        EXPECT_EQ(texto, ZJTest::LeerBytes(strRuta)) << strDorado.toStdString();
    }
    // The declarations of a collective return: each with its data and records.
    void Declaraciones(clsGestor_XML& x, int n, int lngRegistros = 2) {
        // Everything derives from i, counted from 1. For i = 2 the code is "B00000002", the amount
        // "2000,50" and field 5 a single space, while odd numbers get "X". The "&" in each record
        // and the "º" in each name put an ampersand and a character beyond ASCII in every
        // declaration.
        for (int i = 1; i <= n; ++i) {
            QStringList regs;
            // The declaration number is padded to eight digits and fills both %1 places, so record
            // 1 of declaration 2 reads "2Z832005B00000002PERCEPTOR 1 DE 00000002 & HIJOS".
            for (int j = 1; j <= lngRegistros; ++j)
                regs << QStringLiteral("2Z832005B%1PERCEPTOR %2 DE %1 & HIJOS")
                            .arg(i, 8, 10, QChar('0'))
                            .arg(j);
            x.AddDeclaracion(Datos({{1, QStringLiteral("B%1").arg(i, 8, 10, QChar('0'))},
                                    {2, QStringLiteral("RETENEDOR Nº %1 S.L.").arg(i)},
                                    {3, QString::number(1000 * i) + ",50"},
                                    {4, QString::number(lngRegistros)},
                                    {5, i % 2 ? "X" : " "}}),
                             Registros(regs), false);
        }
    }
};

} // namespace

TEST_F(Internet, DeclaracionIndividual) {
    auto x = Nuevo();
    x->strNomRegistroP("RPZ83");
    x->booDesarrollo(true);
    // The name in field 2 has a space at each end and the first record has trailing spaces, so the
    // golden also fixes how outer spaces are written in values and in records.
    x->AddDeclaracion(Datos({{1, "B22222222"}, {2, " ACEROS DEL NORTE, S.A. "}, {3, "12345,67"}, {4, "3"}}),
                      Registros({"1Z832005B22222222ACEROS DEL NORTE SA       ",
                                 "2Z832005B22222222PEREZ GARCIA JUAN         0000123456",
                                 "2Z832005B22222222MUÑOZ ÇÉSAR               0000000001"}),
                      false);
    const QString zip = Ruta("ENVIO.Z83");
    ASSERT_TRUE(
        x->booGenerarFichero(zip, Datos({{1, "2005"}, {2, "A11111111"}, {3, "ASESORÍA IBÁÑEZ"}}), false));
    EXPECT_TRUE(x->strCodigoError().isEmpty());
    EXPECT_TRUE(guion->cajas.empty());
    ComprobarDorado("individual.txt");
    ComprobarArchivo(zip);
    const QByteArray texto = ZJTest::LeerBytes(Ruta("QVSNET.TXT"));
    // The text opens directly with its root element and declares no encoding, so xmllint would
    // read it as UTF-8. A byte such as the CP1252 "Ñ" is not valid there, hence the conversion
    // first.
    ComprobarHash(texto);
    // Well-formed once read in its code page.
    const Salida u = Ejecutar("iconv", {"-f", "CP1252", "-t", "UTF-8"}, texto);
    ASSERT_EQ(u.codigo, 0);
    const Salida l = Ejecutar("xmllint", {"--noout", "-"}, u.out);
    EXPECT_EQ(l.codigo, 0) << l.out.toStdString();
    // The plain copy is the user's alone, and no temporary file is left.
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(Ruta("QVSNET.TXT")).constData(), &st), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions: read and write for
    // the owner, nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The object is destroyed before looking, because its temporary file may last as long as it
    // does.
    x.reset();
    EXPECT_TRUE(Temporales().isEmpty()) << Temporales().join(' ').toStdString();
}

TEST_F(Internet, PresentacionColectivaConAmpersandYNumeracionDesdeCero) {
    auto x = Nuevo();
    x->strNomRegistroP("RPZ83");
    x->booDesarrollo(true);
    Declaraciones(*x, 3);
    // A declaration without records must still be written, and coming last it shows that the three
    // before it do not leak their records into it.
    x->AddDeclaracion(Datos({{1, "B99999999"}}), Registros({}), false); // an empty record list
    const QString zip = Ruta("COLECTIVO.Z83");
    ASSERT_TRUE(
        x->booGenerarFichero(zip, Datos({{1, "2005"}, {2, "A11111111"}, {3, "GESTORÍA PEÑA & CÍA"}}), false));
    ComprobarDorado("colectivo.txt");
    ComprobarArchivo(zip);
    ComprobarHash(ZJTest::LeerBytes(Ruta("QVSNET.TXT")));

    // Numbered from 0 for a submitter.
    auto y = Nuevo();
    y->strNomRegistroP("RPZ83");
    y->booDesarrollo(true);
    // The final true is given both to each declaration and to the generation, so that the parts
    // written at different times agree on the numbering.
    y->AddDeclaracion(Datos({}), Registros({"A"}), true);
    y->AddDeclaracion(Datos({}), Registros({"B"}), true);
    ASSERT_TRUE(y->booGenerarFichero(zip, Datos({}), true));
    const QByteArray t = ZJTest::LeerBytes(Ruta("QVSNET.TXT"));
    // Two declarations numbered 0 and 1 give NUMERO='1', the number of the last one and not the
    // count. Only DECLAR and REG start from 0: the records inside still count from ORDEN='1'.
    EXPECT_TRUE(t.contains("<RD NUMERO='1'>\r\n<DECLAR NAME='0'>"));
    EXPECT_TRUE(t.contains("<DECLAR NAME='1'>"));
    EXPECT_TRUE(t.contains("<REG NAME='0'>\r\n<SUBREG ORDEN='1'>A</SUBREG>\r\n</REG>\r\n<REG NAME='1'>"));
}

TEST_F(Internet, SinDeclaracionesRDyDATOSVacios) {
    auto x = Nuevo();
    x->strNomRegistroP("RPZ83");
    x->booDesarrollo(true);
    ASSERT_TRUE(x->booGenerarFichero(Ruta("V.Z83"), Datos({}), false));
    const QByteArray t = ZJTest::LeerBytes(Ruta("QVSNET.TXT"));
    // With nothing added, both containers are still written, opened and closed with no line
    // between them, and NUMERO is 0.
    EXPECT_TRUE(t.contains("</R0>\r\n<RD NUMERO='0'>\r\n</RD>\r\n<DATOS>\r\n</DATOS>\r\n</ENVIO>\r\n"));
    ComprobarHash(t);
}

TEST_F(Internet, LimiteDeDeclaraciones) {
    // The limit itself is allowed: with a maximum of 101, 101 declarations are generated and 102
    // end in "E1".
    for (const int n : {101, 102}) {
        SCOPED_TRACE(n);
        // Clears what the previous pass left, so that the existence check below speaks of this
        // pass alone.
        QFile::remove(Ruta("L.Z83"));
        auto x = Nuevo();
        x->strNomRegistroP("RPZ83");
        x->booDesarrollo(true);
        x->lngMaxDeclaraciones(101);
        // 1 << 30 is 1,073,741,824, far above what this input can reach, so only the declaration
        // limit can make the generation fail.
        x->lngMaxTamaño(1 << 30);
        Declaraciones(*x, n, 1);
        const bool booHecho = x->booGenerarFichero(Ruta("L.Z83"), Datos({}), false);
        EXPECT_EQ(booHecho, n == 101);
        EXPECT_EQ(QFile::exists(Ruta("L.Z83")), n == 101);
        EXPECT_EQ(x->strCodigoError(), n == 101 ? "" : "E1");
        // Going over a limit is reported through the error code alone, so the caller is the one to
        // tell the user.
        EXPECT_TRUE(guion->cajas.empty());
        // Also while the object lives: the declarations file is gone with the limit.
        if (n == 102) {
            EXPECT_TRUE(Temporales().isEmpty()) << Temporales().join(' ').toStdString();
        }
    }
}

TEST_F(Internet, LimiteDeTamañoYArchivoAnteriorReemplazado) {
    const QString zip = Ruta("T.Z83");
    // An archive already there, with another entry: never added to.
    ASSERT_EQ(
        Ejecutar("sh", {"-c", "cd \"$0\" && echo viejo > VIEJO.TXT && zip -q T.Z83 VIEJO.TXT", Ruta("")})
            .codigo,
        0);
    // Each call uses a fresh object and the same input, changing only the size limit. The object
    // dies on return, so by the end of the test no temporary file should remain.
    auto Generar = [&](int32_t lngMax) {
        auto x = Nuevo();
        x->strNomRegistroP("RPZ83");
        x->booDesarrollo(true);
        x->lngMaxTamaño(lngMax);
        Declaraciones(*x, 2);
        const bool b = x->booGenerarFichero(zip, Datos({}), false);
        return std::make_pair(b, x->strCodigoError());
    };
    ASSERT_TRUE(Generar(1 << 30).first);
    const Salida z = Ejecutar("unzip", {"-Z1", zip});
    // Had the new entry been added to the old archive, VIEJO.TXT would still be listed here.
    EXPECT_FALSE(z.out.contains("VIEJO")) << z.out.toStdString();
    const qint64 lngTamaño = QFileInfo(zip).size();
    // The limit is measured on the compressed archive and is inclusive: a maximum equal to its
    // size passes, and one byte less gives "E2". This relies on the same input compressing to the
    // same size each time, which the next check confirms.
    EXPECT_EQ(Generar(static_cast<int32_t>(lngTamaño)), std::make_pair(true, QString()));
    EXPECT_EQ(QFileInfo(zip).size(), lngTamaño);
    EXPECT_EQ(Generar(static_cast<int32_t>(lngTamaño - 1)), std::make_pair(false, QString("E2")));
    // The archive from the previous successful call was at this path, so its absence shows that a
    // run over the limit removes it.
    EXPECT_FALSE(QFile::exists(zip));
    EXPECT_TRUE(guion->cajas.empty());
    EXPECT_TRUE(Temporales().isEmpty());
}

// An archive of an earlier run at the path the user agreed to replace: a run that fails, whatever
// the step, leaves no archive there that could pass for the one it did not make.
TEST_F(Internet, UnaGeneracionFallidaNoDejaElArchivoAnterior) {
    struct Caso {
        const char* nombre;
        int intDeclaraciones;
        const char* szValor;
        const char* szCodigo;
    };
    // The cases fail at different steps. Three declarations exceed the limit of 2 set below and
    // give "E1"; one declaration is within it but carries angle brackets, which gives no code.
    const Caso casos[] = {
        {"too many declarations", 3, "BIEN", "E1"},
        {"a value that would break the file", 1, "ACEROS <NORTE>", ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        guion->cajas.clear();
        const QString zip = Ruta("ANTERIOR.Z83");
        ASSERT_EQ(
            Ejecutar("sh",
                     {"-c", "cd \"$0\" && echo viejo > VIEJO.TXT && zip -q ANTERIOR.Z83 VIEJO.TXT", Ruta("")})
                .codigo,
            0);
        // Proves that a sound archive was there beforehand; otherwise its absence at the end would
        // mean nothing.
        ASSERT_EQ(Ejecutar("unzip", {"-tq", zip}).codigo, 0);
        auto x = Nuevo();
        x->strNomRegistroP("RPZ83");
        x->booDesarrollo(true);
        x->lngMaxDeclaraciones(2);
        for (int i = 1; i <= k.intDeclaraciones; ++i)
            x->AddDeclaracion(Datos({{1, "B1"}, {2, k.szValor}}), Registros({"R"}), false);
        EXPECT_FALSE(x->booGenerarFichero(zip, Datos({}), false));
        EXPECT_EQ(x->strCodigoError(), k.szCodigo);
        EXPECT_FALSE(QFile::exists(zip));
        // Destroying the object before the check also covers a temporary file that a failed run
        // keeps open until then.
        x.reset();
        EXPECT_TRUE(Temporales().isEmpty());
    }
}

TEST_F(Internet, LaCopiaPlanaQuedaAunqueFalleLaCompresion) {
    auto x = Nuevo();
    x->strNomRegistroP("RPZ83");
    x->booDesarrollo(true);
    Declaraciones(*x, 1);
    // The folder "no/existe" does not exist, so the archive cannot be created, while the plain
    // copy goes to the test folder and is not affected.
    EXPECT_FALSE(x->booGenerarFichero(Ruta("no/existe/C.Z83"), Datos({}), false));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, "Error al comprimir fichero");
    EXPECT_EQ(guion->cajas[0].strTitulo, "Crear Fichero");
    // A compression failure is told in a box and leaves the code empty, the opposite of the
    // limits, which set a code and show no box.
    EXPECT_TRUE(x->strCodigoError().isEmpty());
    const QByteArray t = ZJTest::LeerBytes(Ruta("QVSNET.TXT"));
    // Checking both ends shows that the copy was written whole, not cut short by the failure.
    EXPECT_TRUE(t.startsWith("<ENVIO>\r\n<RC>\r\n"));
    EXPECT_TRUE(t.endsWith("</DATOS>\r\n</ENVIO>\r\n"));
    x.reset();
    EXPECT_TRUE(Temporales().isEmpty());
}

TEST_F(Internet, DosObjetosNoCompartenFicheroTemporal) {
    auto a = Nuevo();
    auto b = Nuevo();
    for (auto* x : {a.get(), b.get()}) {
        x->strNomRegistroP("RPZ83");
        x->booDesarrollo(true);
    }
    // Both files exist before any declaration is added, one for each living object. A shared name
    // would give one file here.
    EXPECT_EQ(Temporales().size(), 2);
    // The additions are interleaved on purpose: with a shared file, each object would pick up the
    // other's declaration.
    a->AddDeclaracion(Datos({{1, "AAAAAAAAA"}}), Registros({"A"}), false);
    b->AddDeclaracion(Datos({{1, "BBBBBBBBB"}}), Registros({"B"}), false);
    ASSERT_TRUE(a->booGenerarFichero(Ruta("A.Z83"), Datos({}), false));
    // Both objects write their plain copy to the same QVSNET.TXT, so the first text has to be read
    // before the second generation replaces it.
    const QByteArray ta = ZJTest::LeerBytes(Ruta("QVSNET.TXT"));
    ASSERT_TRUE(b->booGenerarFichero(Ruta("B.Z83"), Datos({}), false));
    const QByteArray tb = ZJTest::LeerBytes(Ruta("QVSNET.TXT"));
    EXPECT_TRUE(ta.contains("AAAAAAAAA") && !ta.contains("BBBBBBBBB"));
    EXPECT_TRUE(tb.contains("BBBBBBBBB") && !tb.contains("AAAAAAAAA"));
    a.reset();
    b.reset();
    EXPECT_TRUE(Temporales().isEmpty());
}

TEST_F(Internet, CuarentaMilRegistrosEnUnaDeclaracion) {
    auto x = Nuevo();
    x->strNomRegistroP("RPZ83");
    x->booDesarrollo(true);
    x->lngMaxTamaño(1 << 30);
    // 40,000 records go beyond 32,767, the highest value of a signed 16-bit counter, and a single
    // declaration makes one sequence number run through all of them.
    Declaraciones(*x, 1, 40000);
    ASSERT_TRUE(x->booGenerarFichero(Ruta("G.Z83"), Datos({}), false));
    const QByteArray t = ZJTest::LeerBytes(Ruta("QVSNET.TXT"));
    EXPECT_EQ(t.count("<SUBREG ORDEN="), 40000);
    // 32768 is the first number that a signed 16-bit counter would turn negative.
    EXPECT_TRUE(t.contains("<SUBREG ORDEN='32768'>"));
    // The last record must be followed at once by the closing tag of its group, so nothing is lost
    // or added at the end.
    EXPECT_TRUE(t.contains(
        "<SUBREG ORDEN='40000'>2Z832005B00000001PERCEPTOR 40000 DE 00000001 & HIJOS</SUBREG>\r\n</REG>"));
    ComprobarHash(t);
}

TEST_F(Internet, UnValorQueRomperiaElFicheroLoHaceFallar) {
    struct Caso {
        const char* nombre;
        QString valor; // of NOMBRE_RETENEDOR
        QString registro;
        QString idioma;
        const char* texto; // in the box
    };
    // Each case spoils one input and leaves the other harmless. The expected fragment shows that
    // the box locates the fault: by field, by offending character, or by record and declaration
    // counted from 1. "ŁÓDŹ" fails because CP1252 has no "Ł" or "Ź", and its language "E" expects
    // the Basque text.
    const std::vector<Caso> casos = {
        {"an angle bracket in a value", "ACEROS <NORTE>", "R", "C", "RI/NOMBRE_RETENEDOR"},
        {"a quote in a value", "O'NEILL", "R", "C", "\"'\""},
        {"a line break in a record", "BIEN", "DOS\r\nLINEAS", "C", "registro 1 de la declaración 1"},
        {"a character beyond the code page", "ŁÓDŹ", "R", "E", "kode-orriak"},
        {"an end tag in a record", "BIEN", "X</SUBREG>", "C", "registro 1"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        guion->cajas.clear();
        // Without this, a plain copy left by other work in the folder could be mistaken for output
        // of this case.
        QFile::remove(Ruta("QVSNET.TXT"));
        auto x = Nuevo();
        x->strNomRegistroP("RPZ83");
        x->booDesarrollo(true);
        x->strIdioma(k.idioma);
        x->AddDeclaracion(Datos({{1, "B1"}, {2, k.valor}}), Registros({k.registro}), false);
        EXPECT_FALSE(x->booGenerarFichero(Ruta("M.Z83"), Datos({}), false));
        EXPECT_FALSE(QFile::exists(Ruta("M.Z83")));
        // Unlike a compression failure, a bad value leaves no plain copy either.
        EXPECT_FALSE(QFile::exists(Ruta("QVSNET.TXT")));
        // An ASSERT, because the next lines read the first box and must not run when there is
        // none.
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, "Generar fichero");
        EXPECT_TRUE(guion->cajas[0].strTexto.contains(k.texto)) << guion->cajas[0].strTexto.toStdString();
        x.reset();
        EXPECT_TRUE(Temporales().isEmpty());
    }
}
