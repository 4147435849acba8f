// The module's shipped definition files, read by the module's own loaders: each loads without a
// box, every counter that a page, a barcode record or an Internet element asks for is given by
// the objects that feed it, the collections built from several objects hold no counter twice,
// and the data-file formats bind only properties that the object definitions give that record.
#include "ClsCampo.h"
#include "ClsFormato.h"
#include "ClsGestorErrores.h"
#include "ClsProcesadorImpresion.h"
#include "Dialogos.h"
#include "FuncionesEspecialesObjetos.h"
#include "LineasTexto.h"
#include "Proceso.h"
#include "TestSupport.h"
#include "clsCampoImpresion.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsGestor_XML.h"
#include "clsInterfazAlmac.h"
#include "clsLstDescrip.h"
#include "clsPagina.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <set>
#include <QTemporaryDir>

#include <functional>
#include <map>

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

namespace {

// With no argument it gives the folder itself, ending in a slash, which the first test uses to
// list what is shipped. The stage folder is a string literal fixed when the test is built, so the
// two literals join at compile time.
QString strPrn(const QString& p_strFichero = QString()) {
    return QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/") + p_strFichero;
}

// The object definitions, the two record processors and the print definition, loaded as the
// run loads them.
struct Definiciones {
    ZJM05_GESMI::clsInterfazAlmac almac;
    ZJ05_GESOBJ::clsgestorObjetos gestor;
    ZJ05_VOZIDO::clsProcesadorFicheros ent, pdf;
    ZJM05_GESIMP::ClsProcesadorImpresion imp;
    Coleccion registros; // one record at its defaults per object

    // The loads are checked with EXPECT because a gtest ASSERT returns from its function and
    // cannot be used in a constructor. A failed load is therefore reported but construction goes
    // on, and later checks of the same test may fail as a consequence of it.
    Definiciones() {
        almac.strFicheroObjetos(strPrn("OBJ_OBJ.TXT"));
        almac.strFicheroPropiedades(strPrn("OBJ_PRO.TXT"));
        EXPECT_TRUE(gestor.booCargarGestorObjetos(almac));
        EXPECT_TRUE(ent.booFormatos_Cargar(strPrn("F_ENT.TXT")));
        EXPECT_TRUE(pdf.booFormatos_Cargar(strPrn("F_PDF.TXT")));
        EXPECT_TRUE(imp.booCargar(strPrn("DEF_IMP.TXT")));
        // The definitions must be loaded before this loop, which asks the manager for one record
        // of each object. These seven names go with the count of 7 expected when OBJ_OBJ.TXT is
        // loaded, so a new object has to be added here and counted there.
        for (const auto* s :
             {"PRESENTADOR", "RETENEDOR", "DEC_Z83", "PERCEPTOR", "OTROS", "PDFZ83", "INTERNET"}) {
            auto rec = Coleccion::Nueva();
            EXPECT_TRUE(gestor.booCrearObjeto(s, *rec)) << s;
            registros.booAgregar(Variante(rec), s);
        }
    }
    Coleccion& Registro(const QString& p_strObjeto) { return *registros.Item(p_strObjeto).colValor(); }
    // The ASSERT leaves only this helper, not the test that called it: after a failed assignment
    // the test goes on with the old value. The value is written into the shared record, so it
    // stays for every later booReunir of the same Definiciones.
    void Asignar(const QString& p_strObjeto, const QString& p_strPropiedad, const Variante& p_valor) {
        ASSERT_TRUE(gestor.AsignarValor(p_strObjeto, p_strPropiedad, p_valor, Registro(p_strObjeto)))
            << p_strObjeto.toStdString() << "." << p_strPropiedad.toStdString();
    }

    // One object's share of a collection: its print texts or its file texts, by its counters
    // or by its alternative counters, or the texts of its boxes.
    enum class Parte { Impresion, ImpresionAlternativa, Fichero, Casillas };
    struct Aporte {
        QString strObjeto;
        Parte parte;
    };
    // The collection that the objects give, in their order; false when one of them could not
    // add its share (a counter already there).
    bool booReunir(const std::vector<Aporte>& p_aportes, Coleccion& p_col) {
        // The results are joined with &=, which does not short-circuit: after one object fails the
        // others still add their shares, so one run shows every clash. p_col is not emptied first,
        // so what the caller left in it also counts as already there.
        bool booBien = true;
        for (const Aporte& a : p_aportes) {
            switch (a.parte) {
            case Parte::Impresion:
            case Parte::ImpresionAlternativa:
                booBien &= gestor.booObtenerMAC_IMP(Registro(a.strObjeto), a.strObjeto, p_col,
                                                    a.parte == Parte::ImpresionAlternativa, "C");
                break;
            case Parte::Fichero:
                booBien &= gestor.booObtenerMAC_FIC(Registro(a.strObjeto), a.strObjeto, p_col, false);
                break;
            case Parte::Casillas:
                // Unlike the other shares, this one is handed the whole set of records and picks
                // by object name, not a single record.
                booBien &= ZJMZ8305::FuncionesEspecialesObjetos::booObtenerImportesEspeciales(
                    gestor, registros, a.strObjeto, p_col);
                break;
            }
        }
        return booBien;
    }
};

using Parte = Definiciones::Parte;
using Aportes = std::vector<Definiciones::Aporte>;

// The collections the run builds from several objects.
const Aportes kADMINISTRACION = {{"RETENEDOR", Parte::Impresion},
                                 {"DEC_Z83", Parte::Impresion},
                                 {"PDFZ83", Parte::Impresion},
                                 {"PRESENTADOR", Parte::Impresion}};
// DEC_Z83 comes twice, first with its file texts and then with its boxes. Both go into the same
// collection, so a box number equal to a counter of any of these four objects would make booReunir
// fail.
const Aportes kS01 = {{"RETENEDOR", Parte::Fichero},
                      {"DEC_Z83", Parte::Fichero},
                      {"OTROS", Parte::Fichero},
                      {"PRESENTADOR", Parte::Fichero},
                      {"DEC_Z83", Parte::Casillas}};
const Aportes kS02 = {{"PERCEPTOR", Parte::Fichero}, {"PERCEPTOR", Parte::Casillas}};
const Aportes kINTERNET_RETENEDOR = {{"PRESENTADOR", Parte::Impresion},
                                     {"RETENEDOR", Parte::Impresion},
                                     {"DEC_Z83", Parte::Impresion},
                                     {"INTERNET", Parte::Impresion}};
// The single INTERNET record is gathered twice, by its counters and by its alternative ones, so
// the two numberings must not meet each other or the submitter's alternative counters.
const Aportes kINTERNET_PRESENTADOR = {{"PRESENTADOR", Parte::ImpresionAlternativa},
                                       {"INTERNET", Parte::Impresion},
                                       {"INTERNET", Parte::ImpresionAlternativa}};

// What each page prints from: the print run hands every page the records of these objects. The
// declaration page prints from the withholder's records alone in the interested party's copies.
const std::map<QString, std::vector<Definiciones::Aporte>>& ObjetosDePagina() {
    // The map is built once, at the first call, and handed out by reference. Its keys are also the
    // list of pages expected in DEF_IMP.TXT, so a page added to that file needs an entry here.
    static const std::map<QString, std::vector<Definiciones::Aporte>> m = {
        {"Z8311", {{"PRESENTADOR", Parte::Impresion}, {"DEC_Z83", Parte::Impresion}}},
        {"Z8301", {{"RETENEDOR", Parte::Impresion}, {"DEC_Z83", Parte::Impresion}}},
        {"Z8302", kADMINISTRACION},
        {"Z8303", {{"PRESENTADOR", Parte::Impresion}, {"OTROS", Parte::Impresion}}},
        {"Z8305", {{"RETENEDOR", Parte::Impresion}, {"OTROS", Parte::Impresion}}},
        {"Z8306", {{"INTERNET", Parte::Impresion}}},
    };
    return m;
}

// The fields of a record format, in their order.
std::vector<const ZJ05_VOZIDO::ClsCampo*> Campos(const ZJ05_VOZIDO::clsProcesadorFicheros& p_proc,
                                                 const QString& p_strFormato) {
    std::vector<const ZJ05_VOZIDO::ClsCampo*> v;
    const ZJ05_VOZIDO::ClsFormato* f = p_proc.pFormato(p_strFormato);
    // An unknown format gives an empty list instead of a failure, which is why callers assert that
    // the list is not empty: their loops would otherwise check nothing and pass. The pointers are
    // not owned, so the processor must outlive them.
    if (!f) return v;
    for (const Variante& c : f->colCampos())
        if (const auto* campo = ZJ05_VOZIDO::pObjetoComo<ZJ05_VOZIDO::ClsCampo>(c)) v.push_back(campo);
    return v;
}

// The lines of the Internet format file by section, each line's ten fields.
std::map<QString, std::vector<QStringList>> SeccionesXML() {
    std::map<QString, std::vector<QStringList>> m;
    QStringList lineas;
    QString strError;
    // EXPECT again, since a function that returns a value cannot use ASSERT. If the file cannot be
    // read the failure is recorded here, and the test that compares the section names fails too.
    EXPECT_TRUE(ZJM05_GESMI::booLeerLineasAnsi(strPrn("F_XML.TXT"), lineas, strError))
        << strError.toStdString();
    for (const QString& l : lineas) {
        Coleccion c;
        ZJM05_GESMI::booDescomponerLinea(l, c, "|", 10);
        QStringList campos;
        for (const Variante& v : c)
            campos << v.strCStr();
        // Lines whose first field is empty belong to no section and are dropped. value(0) gives an
        // empty string for a line without fields, where at(0) would stop the program. Within a
        // section the lines keep the order of the file.
        if (!campos.value(0).isEmpty()) m[campos.value(0).toUpper()].push_back(campos);
    }
    return m;
}

} // namespace

TEST(ZJMZ8305Definiciones, CadaFicheroEntregadoCargaSinAvisos) {
    QTemporaryDir dir;
    // Each entry pairs a file name with a closure that makes a new loader and returns its verdict,
    // so no state passes from one load to the next. The key is the name compared below with the
    // contents of the folder.
    const std::map<QString, std::function<bool()>> cargas = {
        {"PAR_ENTRADA.TXT",
         [] {
             ZJM05_GESMI::clsGestorParametros par;
             return par.booCargar_FicConfiguracion(strPrn("PAR_ENTRADA.TXT"));
         }},
        {"OBJ_OBJ.TXT",
         [] {
             ZJM05_GESMI::clsInterfazAlmac almac;
             almac.strFicheroObjetos(strPrn("OBJ_OBJ.TXT"));
             almac.strFicheroPropiedades(strPrn("OBJ_PRO.TXT"));
             ZJ05_GESOBJ::clsgestorObjetos gestor;
             // The count is part of the verdict: a load that reports success but yields more or
             // fewer than seven objects is a failure too.
             return gestor.booCargarGestorObjetos(almac) && gestor.Objetos().Count() == 7;
         }},
        {"F_ENT.TXT",
         [] { return ZJ05_VOZIDO::clsProcesadorFicheros().booFormatos_Cargar(strPrn("F_ENT.TXT")); }},
        {"F_PDF.TXT",
         [] { return ZJ05_VOZIDO::clsProcesadorFicheros().booFormatos_Cargar(strPrn("F_PDF.TXT")); }},
        {"F_XML.TXT", [] { return ZJM05_GESXML::clsGestor_XML().booCargarFormato(strPrn("F_XML.TXT")); }},
        {"F_LOG.TXT",
         [&dir] {
             // The error log is pointed at the temporary folder before initialising, so that it is
             // not looked for or written among the shipped files.
             ZJM05_GESMI::ClsGestorErrores err;
             err.strFicheroErrores = dir.filePath("ERRORES.TXT");
             return err.booInicializar(strPrn("F_LOG.TXT"));
         }},
        {"DEF_IMP.TXT",
         [] { return ZJM05_GESIMP::ClsProcesadorImpresion().booCargar(strPrn("DEF_IMP.TXT")); }},
        {"MENSAJES.TXT",
         [] {
             ZJM05_GESMI::clsGestorMensajes msg;
             msg.strFicheroMensajes(strPrn("MENSAJES.TXT"));
             return msg.booCargarTabla();
         }},
    };
    // The code lists: code and description, as the run and the rules load them.
    const auto Lista = [](const char* szFichero) {
        // The name is captured by value because the closure is called long after Lista has
        // returned. A reference to the parameter would dangle by then, while the pointer itself
        // stays good, as it points to a string literal.
        return [szFichero] {
            ZJMZ8305::clsLstDescrip lista;
            lista.intNumeroCampos = 2;
            lista.intPosicionClave = 1;
            lista.intPosicionDescripcion = 2;
            lista.strSeparador = "|";
            return lista.booCargar_FicDescripciones(strPrn(szFichero));
        };
    };
    auto todas = cargas;
    for (const char* s : {"PROVINCIAS.TXT", "SUBCLAVE.TXT", "DISCAPACIDAD.TXT", "MESES.TXT"})
        todas.emplace(s, Lista(s));
    // The properties are read together with the objects, so this file has no loader of its own: it
    // takes the closure of OBJ_OBJ.TXT, which therefore runs twice.
    todas.emplace("OBJ_PRO.TXT", todas.at("OBJ_OBJ.TXT"));

    // Nothing is shipped that no loader reads.
    std::set<std::string> entregados, conocidos;
    for (const QString& s : QDir(strPrn()).entryList(QDir::Files))
        entregados.insert(s.toUpper().toStdString());
    for (const auto& [s, fn] : todas)
        conocidos.insert(s.toStdString());
    // Comparing whole sets catches both directions, a shipped file that has no loader in the table
    // and a table entry whose file is not shipped. Shipped names are put in upper case first, so
    // their case on disk makes no difference.
    EXPECT_EQ(entregados, conocidos);

    for (const auto& [strFichero, fnCargar] : todas) {
        SCOPED_TRACE(strFichero.toStdString());
        // A new script for each file, set before its loader runs, so that a box is reported under
        // the file that raised it.
        Plataforma::GuionDialogosActivo guion;
        EXPECT_TRUE(fnCargar());
        for (const auto& c : guion->cajas)
            ADD_FAILURE() << c.strTitulo.toStdString() << ": " << c.strTexto.toStdString();
    }
}

TEST(ZJMZ8305Definiciones, CadaPaginaImprimeDeLosObjetosQueLaAlimentan) {
    Definiciones d;
    std::set<QString> paginas;
    // Pages are numbered from 1 and the last number is included.
    for (int16_t i = 1; i <= d.imp.lngNumPaginas(); ++i)
        paginas.insert(d.imp.strCodigoPagina(i));
    std::set<QString> esperadas;
    for (const auto& [strPagina, aportes] : ObjetosDePagina())
        esperadas.insert(strPagina);
    EXPECT_EQ(paginas, esperadas);

    for (const auto& [strPagina, aportes] : ObjetosDePagina()) {
        SCOPED_TRACE(strPagina.toStdString());
        const ZJM05_GESIMP::clsPagina* pagina = d.imp.pPagina(strPagina);
        ASSERT_NE(pagina, nullptr);
        // Every form prints, whatever its values: the background and the boxes always come.
        EXPECT_TRUE(pagina->booVital);
        EXPECT_FALSE(pagina->strFichero.isEmpty());
        Plataforma::GuionDialogosActivo guion;
        Coleccion mac;
        // The records are still at their defaults here. An object must give its counters even when
        // it has no values, or the key check below would fail for a field that is merely empty.
        EXPECT_TRUE(d.booReunir(aportes, mac));
        QSet<QString> objetos;
        for (const auto& a : aportes)
            objetos << a.strObjeto;
        // Without this, a page that lost its fields would go through the loop below zero times and
        // pass.
        ASSERT_FALSE(pagina->Campos().empty());
        for (const auto& campo : pagina->Campos()) {
            SCOPED_TRACE(campo->strPropiedad.toStdString());
            EXPECT_TRUE(objetos.contains(campo->strObjeto)) << campo->strObjeto.toStdString();
            // The number appears in two shipped files, the print definition and the object
            // definitions. A counter changed in just one of them could still find some other
            // property's key in the collection, so the equality is needed besides the key check
            // that follows.
            EXPECT_EQ(campo->lngContador, d.gestor.lngContador(campo->strObjeto, campo->strPropiedad));
            EXPECT_TRUE(mac.booExiste("K_" + QString::number(campo->lngContador)));
            // The barcode blocks are the only pictures; the value of every other field is text.
            EXPECT_EQ(campo->strTipo == "BMP", campo->strObjeto == "PDFZ83");
        }
        EXPECT_TRUE(guion->cajas.empty());
    }
    // The barcode page holds every block the barcode builder may make.
    int intBloques = 0;
    for (const auto& campo : d.imp.pPagina("Z8302")->Campos())
        intBloques += campo->strTipo == "BMP" ? 1 : 0;
    // The loop above has already asserted that page Z8302 exists, so the lookup can be used
    // directly. The eight must move together with the number of blocks the builder makes.
    EXPECT_EQ(intBloques, 8);
}

TEST(ZJMZ8305Definiciones, CadaPaginaSeImprimeEnLaHojaSinCamposEncima) {
    // Every field fits on the A4 sheet (11906 by 16838 twips) and no two share a place, at 8 points
    // fixed pitch (a character 96 twips wide, a line 160 high); printed on the "PDF" printer with
    // each field holding its counter and read back by poppler, every value is there, on the sheet.
    Definiciones d;
    QTemporaryDir dir;
    // Both settings are named objects so that they last until the end of the test; as temporaries
    // they would be gone before anything was printed.
    ZJTest::Entorno carpeta{"ZJ_CARPETA_PDF", dir.filePath("pdf").toUtf8()};
    ZJTest::Entorno impresora{"ZJ_IMPRESORA", QByteArray()};
    QDir(dir.path()).mkdir("_WMF");
    for (const auto& [strPagina, aportes] : ObjetosDePagina()) {
        // Each page gets a plain white picture under the background name its definition asks for,
        // so the text read back later comes from the fields and not from the form. The format is
        // given explicitly, so the extension of the name does not decide how it is saved.
        QImage blanco(100, 100, QImage::Format_RGB32);
        blanco.fill(Qt::white);
        ASSERT_TRUE(blanco.save(dir.filePath("_WMF/" + d.imp.pPagina(strPagina)->strFichero), "PNG"));
    }
    d.imp.strRutaArchivo(dir.filePath("_WMF"));
    d.imp.strImpresora("PDF");
    for (const auto& [strPagina, aportes] : ObjetosDePagina()) {
        SCOPED_TRACE(strPagina.toStdString());
        const auto& campos = d.imp.pPagina(strPagina)->Campos();
        for (const auto& c : campos)
            if (c->strTipo != "BMP") {
                // A twip is a twentieth of a point, so 8 points are 160 twips and a character of
                // 0.6 of that height is 96. A field of 9 characters takes 864 twips and must start
                // at 11042 or before. Pictures are left out, since their length is not measured in
                // characters.
                EXPECT_LE(c->lngPx + c->lngLongitud * 96, 11906) << c->strPropiedad.toStdString();
                EXPECT_LE(c->lngPy + 160, 16838) << c->strPropiedad.toStdString();
            }
        // Starting j after i compares each pair once and never a field with itself.
        for (size_t i = 0; i < campos.size(); ++i)
            for (size_t j = i + 1; j < campos.size(); ++j) {
                const auto &a = *campos[i], &b = *campos[j];
                if (a.strTipo == "BMP" || b.strTipo == "BMP") continue;
                const bool booCruzan = a.lngPx < b.lngPx + b.lngLongitud * 96 &&
                                       b.lngPx < a.lngPx + a.lngLongitud * 96 && a.lngPy < b.lngPy + 160 &&
                                       b.lngPy < a.lngPy + 160;
                EXPECT_FALSE(booCruzan)
                    << a.strPropiedad.toStdString() << " / " << b.strPropiedad.toStdString();
            }
        Coleccion mac;
        ASSERT_TRUE(d.booReunir(aportes, mac));
        QStringList lstEsperados;
        for (const auto& c : campos) {
            const QString strClave = "K_" + QString::number(c->lngContador);
            QString strValor;
            // The value is the end of the counter, cut to the width of the field: counter 1234 in
            // a field of 3 characters prints "234", and a wider field takes the whole number.
            // Pictures keep an empty text.
            if (c->strTipo != "BMP") strValor = QString::number(c->lngContador).right(c->lngLongitud);
            // The item is overwritten in place, keeping the key under which the print run looks
            // for it. The pointer is asserted first because it is written through straight away.
            Variante* pValor = mac.pItem(strClave);
            ASSERT_NE(pValor, nullptr) << strClave.toStdString();
            *pValor = Variante(strValor);
            // Narrower fields are printed but not looked for: cut to two digits, 134 and 234 would
            // both read "34", and finding one would say little about the other.
            if (c->lngLongitud >= 3 && c->strTipo != "BMP") lstEsperados << strValor;
        }
        Plataforma::GuionDialogosActivo guion;
        // The order matters: the printer is initialised, the page printed and the document closed
        // before the PDF is read, as it is complete only once closed.
        ASSERT_TRUE(d.imp.booInicializarImpresora());
        d.imp.ImprimirPagina(mac, strPagina, "Modelo Z83");
        d.imp.FinalizarDocumento();
        for (const auto& c : guion->cajas)
            ADD_FAILURE() << c.strTitulo.toStdString() << ": " << c.strTexto.toStdString();
        Plataforma::OpcionesProceso op;
        op.booCapturarSalida = true;
        // With -bbox, pdftotext gives each word with its box in points, and "-" sends the result
        // to standard output, hence the capture asked for above.
        const auto r =
            Plataforma::EjecutarProceso("pdftotext", {"-bbox", d.imp.Impresora().strFicheroPDF(), "-"}, op);
        ASSERT_EQ(r.intCodigoSalida, 0) << r.strError.toStdString();
        const QString strXml = QString::fromUtf8(r.baSalida);
        static const QRegularExpression rePagina(
            QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re"));
        const auto mp = rePagina.match(strXml);
        ASSERT_TRUE(mp.hasMatch());
        const double dblAncho = mp.captured(1).toDouble(), dblAlto = mp.captured(2).toDouble();
        // The numbers are matched without a sign, so a word that starts left of the sheet or above
        // it is not matched at all. It is then caught below as a missing value, while the right
        // and bottom edges are compared here with the page size.
        static const QRegularExpression rePalabra(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        QStringList lstImpresos;
        for (auto it = rePalabra.globalMatch(strXml); it.hasNext();) {
            const auto m = it.next();
            lstImpresos << m.captured(5);
            EXPECT_LE(m.captured(3).toDouble(), dblAncho) << m.captured(5).toStdString();
            EXPECT_LE(m.captured(4).toDouble(), dblAlto) << m.captured(5).toStdString();
        }
        for (const QString& s : lstEsperados)
            EXPECT_TRUE(lstImpresos.contains(s)) << s.toStdString();
    }
}

TEST(ZJMZ8305Definiciones, ColeccionesReunidasSinContadorRepetido) {
    Definiciones d;
    // Each list is the one the run needs for one output, taken from the constants above, so a
    // change to a constant is tested here without touching this table.
    const std::vector<std::pair<const char*, std::vector<Definiciones::Aporte>>> casos = {
        {"declaración, ejemplar para la Administración", kADMINISTRACION},
        {"registro S01", kS01},
        {"registro S02", kS02},
        {"Internet, declaración de un retenedor", kINTERNET_RETENEDOR},
        {"Internet, declaración del presentador", kINTERNET_PRESENTADOR},
    };
    for (const auto& [szCaso, aportes] : casos) {
        SCOPED_TRACE(szCaso);
        Plataforma::GuionDialogosActivo guion;
        // The collection is new for each case: the same counters may come back in another output,
        // and only a repeat within one output is an error.
        Coleccion col;
        EXPECT_TRUE(d.booReunir(aportes, col));
        for (const auto& c : guion->cajas)
            ADD_FAILURE() << c.strTitulo.toStdString() << ": " << c.strTexto.toStdString();
        // An empty collection would also be free of repeats, so success alone proves nothing.
        EXPECT_GT(col.Count(), 0);
    }
}

TEST(ZJMZ8305Definiciones, RegistrosDeCodigosDeBarrasDeSusObjetosYCasillas) {
    Definiciones d;
    // Each field names the property whose counter it takes, or whose box for an amount.
    struct Formato {
        const char* szNombre;
        QSet<QString> objetos;
    };
    for (const Formato& f :
         {Formato{"S01", {"RETENEDOR", "DEC_Z83", "OTROS", "PRESENTADOR"}}, Formato{"S02", {"PERCEPTOR"}}}) {
        SCOPED_TRACE(f.szNombre);
        const auto campos = Campos(d.pdf, f.szNombre);
        ASSERT_FALSE(campos.empty());
        for (const auto* c : campos) {
            SCOPED_TRACE(c->strNombreCampo().toStdString());
            // Counter 0 marks a field that takes nothing from the collection, so it must not name
            // an object either.
            if (c->lngContador() == 0) {
                EXPECT_TRUE(c->strObjeto().isEmpty());
                continue;
            }
            EXPECT_TRUE(f.objetos.contains(c->strObjeto()));
            const bool booCasilla = d.gestor.strTipoDato(c->strObjeto(), c->strPropiedad()) == "IMPORTE";
            // Amounts reach the barcode record through their box number and other properties
            // through their counter, which is why kS01 and kS02 gather both the file texts and the
            // boxes.
            EXPECT_EQ(c->lngContador(), booCasilla ? d.gestor.lngPartida(c->strObjeto(), c->strPropiedad())
                                                   : d.gestor.lngContador(c->strObjeto(), c->strPropiedad()));
        }
    }

    // The records built from the run's collections carry the values where their fields stand.
    d.Asignar("RETENEDOR", "NIF_RET_1", Variante(QString("B12345678")));
    d.Asignar("RETENEDOR", "CP", Variante(int32_t{48001}));
    // Money is given in ten-thousandths: -12345600 is -1234.56. The record holds whole units, a
    // sign and fourteen digits, so the value expected below is rounded to -00000000001235.
    d.Asignar("DEC_Z83", "IMP_TOT_RET_ING_CUENTA", Variante(Moneda::DesdeDiezmilesimas(-12345600)));
    d.Asignar("OTROS", "SELLO", Variante(QString("QVS A1B2C3D4E")));
    d.Asignar("PRESENTADOR", "NIF_PRE_0", Variante(QString("A11111111")));
    // A recipient's record as the declaration makes it: the amounts as the data file holds them.
    d.Asignar("PERCEPTOR", "NIF_PER_2", Variante(QString("12345678Z")));
    d.Asignar("PERCEPTOR", "CLAVE_PER", Variante(QString("A")));
    // The factor is 10000LL because 1234500 times 10000 is 12,345,000,000, beyond 32 bits. The
    // amount is a round 1,234,500 and comes out as +0000001234500.
    d.Asignar("PERCEPTOR", "IMP_PERC_INT", Variante(Moneda::DesdeDiezmilesimas(1234500 * 10000LL)));
    d.Asignar("PERCEPTOR", "RET_PRACT", Variante(Moneda::DesdeDiezmilesimas(-250 * 10000LL)));
    struct Caso {
        const char* szFormato;
        std::vector<Definiciones::Aporte> aportes;
        std::vector<std::pair<const char*, const char*>> campos;
    };
    // Some amounts are listed without having been assigned, such as IMP_TOT_PER_IMPORTE and
    // VAL_PER_ESP: they show that a zero is written with a plus sign and all its digits, not left
    // blank.
    const std::vector<Caso> casos = {
        {"S01",
         kS01,
         {{"TIPO_REG", "1"},
          {"NIF_RET", "B12345678"},
          {"CP", "48001"},
          {"IMP_TOT_PER_IMPORTE", "+00000000000000"},
          {"IMP_TOT_RET_ING_CUENTA", "-00000000001235"},
          {"SELLO", "QVS A1B2C3D4E"},
          {"NIF_PRE", "A11111111"}}},
        {"S02",
         kS02,
         {{"TIPO_REG", "2"},
          {"NIF_PER", "12345678Z"},
          {"CLAVE_PER", "A"},
          {"IMP_PERC_INT", "+0000001234500"},
          {"RET_PRACT", "-0000000000250"},
          {"VAL_PER_ESP", "+0000000000000"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szFormato);
        Plataforma::GuionDialogosActivo guion;
        Coleccion col;
        ASSERT_TRUE(d.booReunir(c.aportes, col));
        const QString strRegistro = d.pdf.strGenerarRegistro(c.szFormato, col);
        // The length is compared as a whole because one value wider or narrower than its field
        // would shift those after it. The fields are then cut out by name with the positions of
        // the same format.
        EXPECT_EQ(strRegistro.size(), d.pdf.pFormato(c.szFormato)->lnglongitud());
        for (const auto& [szCampo, szValor] : c.campos)
            EXPECT_EQ(d.pdf.strFTO_ExtraerCampo(strRegistro, szCampo, "", 0, c.szFormato), szValor)
                << szCampo;
        for (const auto& caja : guion->cajas)
            ADD_FAILURE() << caja.strTitulo.toStdString() << ": " << caja.strTexto.toStdString();
    }
}

TEST(ZJMZ8305Definiciones, FicheroDeInternetDeUnaPresentacionColectiva) {
    const auto secciones = SeccionesXML();
    const std::set<QString> esperadas = {"RC", "R0", "RI", "RP"};
    std::set<QString> leidas;
    for (const auto& [s, l] : secciones)
        leidas.insert(s);
    // The sections must be exactly these four. They are read with at() further on, which throws
    // for a name that is not in the map.
    EXPECT_EQ(leidas, esperadas);
    // The control section has no data: constants, "V" or the values the library makes.
    for (const QStringList& e : secciones.at("RC")) {
        SCOPED_TRACE(e.value(1).toStdString());
        // In a format line, position 1 is the name of the element, 2 its counter and 3 its
        // constant. Here the counter must be 0, and the constant may be empty just for the three
        // names below, whose values are made when the file is generated.
        EXPECT_EQ(e.value(2).toInt(), 0);
        const QStringList especiales = {"FCREAC", "HCREAC", "HASH"};
        EXPECT_TRUE(!e.value(3).isEmpty() || especiales.contains(e.value(1)));
    }
    // The header takes the first withholder's model and year, or a constant.
    for (const QStringList& e : secciones.at("R0")) {
        SCOPED_TRACE(e.value(1).toStdString());
        const int intContador = e.value(2).toInt();
        // Either of the two counters that the header collection provides, 101 or 102, will do;
        // with counter 0 there must be a constant, or the element would have nowhere to take its
        // value from.
        EXPECT_TRUE(intContador == 101 || intContador == 102 || (intContador == 0 && !e.value(3).isEmpty()));
    }

    // A submitter and one withholder: every element of both declarations finds its value (the
    // library would show "Elemento no tratado" for one that does not).
    Definiciones d;
    // The two declarations get different names, identifiers and totals, 7 recipients against 3, so
    // that a value that ends up in the wrong declaration is noticed.
    d.Asignar("PRESENTADOR", "NIF_PRE_0", Variante(QString("A11111111")));
    d.Asignar("PRESENTADOR", "NOMBRE_PRE", Variante(QString("GESTORIA NORTE")));
    d.Asignar("PRESENTADOR", "TOT_PERCEPTORES", Variante(int32_t{7}));
    d.Asignar("RETENEDOR", "NIF_RET_1", Variante(QString("B12345678")));
    d.Asignar("RETENEDOR", "NOMBRE_RET_1", Variante(QString("TALLERES ACME SA")));
    d.Asignar("DEC_Z83", "TOT_PER", Variante(int32_t{3}));
    QTemporaryDir dir;
    ZJM05_GESXML::clsGestor_XML xml;
    xml.strQVSNET(dir.filePath("QVSNET.TXT"));
    Plataforma::GuionDialogosActivo guion;
    ASSERT_TRUE(xml.booCargarFormato(strPrn("F_XML.TXT")));
    Coleccion colPresentador, colRetenedor, colCabecera;
    // Both declarations use the one INTERNET record, so the steps must keep this order: set the
    // submitter's values, gather them, then change the record and gather the withholder's.
    // Gathering both at the end would give the two of them the withholder's mark.
    d.Asignar("INTERNET", "XML_PRESPRESENT", Variante(QString("X")));
    d.Asignar("INTERNET", "XML_TOTAL_PERC", Variante(int32_t{7}));
    ASSERT_TRUE(d.booReunir(kINTERNET_PRESENTADOR, colPresentador));
    // The submitter's mark is cleared before the withholder's is set; otherwise the second
    // declaration would carry both. The total goes back to 0 as well, and the withholder's number
    // of recipients, 3, comes from DEC_Z83.
    d.Asignar("INTERNET", "XML_PRESPRESENT", Variante(QString()));
    d.Asignar("INTERNET", "XML_PRESRET", Variante(QString("X")));
    d.Asignar("INTERNET", "XML_TOTAL_PERC", Variante(int32_t{0}));
    ASSERT_TRUE(d.booReunir(kINTERNET_RETENEDOR, colRetenedor));
    // The header is not gathered from the objects: its two keys are made by hand and are the
    // counters 101 and 102 allowed for section R0 above. The year 2005 is the one read back at the
    // end.
    colCabecera.booAgregar(Variante(int32_t{2005}), "K_102");
    colCabecera.booAgregar(Variante(int32_t{0}), "K_101");
    auto regPresentador = Coleccion::Nueva(), regRetenedor = Coleccion::Nueva();
    regPresentador->booAgregar(Variante(QString("0Z832005A11111111")));
    regRetenedor->booAgregar(Variante(QString("1Z832005B12345678")));
    // The order of these calls numbers the declarations: the submitter must go first for the split
    // at NAME='2' to leave the withholder in the second part.
    xml.AddDeclaracion(colPresentador, regPresentador, false);
    xml.AddDeclaracion(colRetenedor, regRetenedor, false);
    const QString strZip = dir.filePath("ENVIO.Z83");
    ASSERT_TRUE(xml.booGenerarFichero(strZip, colCabecera, false));
    for (const auto& c : guion->cajas)
        ADD_FAILURE() << c.strTitulo.toStdString() << ": " << c.strTexto.toStdString();

    // Read back by the archive tool: the submitter's declaration carries the submitter where
    // the withholder's carries the withholder.
    Plataforma::OpcionesProceso op;
    op.booCapturarSalida = true;
    // With -p, unzip writes just the contents to standard output, without file names, so the text
    // can be searched as it is.
    const auto r = Plataforma::EjecutarProceso("unzip", {"-p", strZip}, op);
    ASSERT_TRUE(r.booTerminado);
    ASSERT_EQ(r.intCodigoSalida, 0);
    const QByteArray texto = r.baSalida;
    const qsizetype i2 = texto.indexOf("<DECLAR NAME='2'>");
    // indexOf gives -1 when there is no second declaration. left(-1) would then return the whole
    // text and the checks on the first part could pass on the wrong data.
    ASSERT_GT(i2, 0);
    const QByteArray primera = texto.left(i2), segunda = texto.mid(i2);
    EXPECT_TRUE(primera.contains("<CMP ID='NIF' IMP='S' PRC='S'>A11111111</CMP>")) << primera.toStdString();
    EXPECT_TRUE(primera.contains(">GESTORIA NORTE</CMP>"));
    EXPECT_TRUE(primera.contains("<CMP ID='NUMERO_PERCEPTORES' IMP='S' PRC='S'>7</CMP>"));
    EXPECT_TRUE(segunda.contains("<CMP ID='NIF' IMP='S' PRC='S'>B12345678</CMP>")) << segunda.toStdString();
    EXPECT_TRUE(segunda.contains(">TALLERES ACME SA</CMP>"));
    EXPECT_TRUE(segunda.contains("<CMP ID='NUMERO_PERCEPTORES' IMP='S' PRC='S'>3</CMP>"));
    EXPECT_TRUE(texto.contains("<R0>\r\n<MODELO>Z83</MODELO>\r\n<EJERCICIO>2005</EJERCICIO>\r\n</R0>"));
}

TEST(ZJMZ8305Definiciones, FormatosDelFicheroDeDatosEnLasDefinicionesDeObjetos) {
    Definiciones d;
    // Every binding of a data-file field names a property of its record type, as wide as the
    // field, an amount where the field holds one, mandatory where the field is.
    std::set<std::pair<QString, QString>> ligadas;
    for (const char* szFormato : {"0", "6", "1", "8", "2"}) {
        const auto campos = Campos(d.ent, szFormato);
        ASSERT_FALSE(campos.empty()) << szFormato;
        for (const auto* c : campos) {
            // Fields bound to no object have nothing to compare with the definitions.
            if (c->strObjeto().isEmpty()) continue;
            const QString o = c->strObjeto(), p = c->strPropiedad();
            SCOPED_TRACE(std::string(szFormato) + " " + o.toStdString() + "." + p.toStdString());
            const auto* def = d.gestor.pDefinicion(o);
            ASSERT_NE(def, nullptr);
            ASSERT_TRUE(def->Propiedades().booExiste(p));
            // The pairs are kept for the reverse check after this loop: here each field leads to a
            // property, there each property with a tag must have been reached by a field.
            ligadas.insert({o, p});
            // The tag of a property is the name of the record format it belongs to, so a field of
            // format "2" bound to a property tagged "1" fails.
            EXPECT_EQ(d.gestor.strTag(o, p), szFormato);
            EXPECT_EQ(d.gestor.lngNumero(o, p), c->intLongCampo());
            EXPECT_EQ(d.gestor.strTipoDato(o, p) == "IMPORTE", c->strTipoVisor() == "IMPORTE");
            EXPECT_EQ(def->booObligatorio(p), c->booObligatorio());
        }
    }
    // And a property that claims a record type is one of that record's fields.
    for (const Variante& v : d.gestor.Objetos()) {
        const auto def = v.objComo<ZJ05_GESOBJ::clsDefinicionObjeto>();
        ASSERT_TRUE(def);
        Coleccion lista;
        def->ObtenerListaPropiedades(lista);
        for (const Variante& p : lista) {
            const QString strProp = p.strCStr();
            SCOPED_TRACE(def->strNombre.toStdString() + "." + strProp.toStdString());
            // An empty tag means that the property belongs to no data-file record, and nothing is
            // asked of it here. A property whose tag names a format outside the five read above
            // fails, since no field of it was collected.
            if (!def->strTag(strProp).isEmpty()) {
                EXPECT_TRUE(ligadas.count({def->strNombre, strProp}));
            }
            // Boxes are amounts: their texts are read into an amount.
            if (def->lngPartida(strProp) > 0) {
                EXPECT_EQ(def->strTipoMemoria(strProp), "CUR");
            }
        }
    }
    // The monthly amounts are named by the month list.
    ZJMZ8305::clsLstDescrip meses;
    meses.intNumeroCampos = 2;
    meses.intPosicionClave = 1;
    meses.intPosicionDescripcion = 2;
    meses.strSeparador = "|";
    ASSERT_TRUE(meses.booCargar_FicDescripciones(strPrn("MESES.TXT")));
    for (int i = 1; i <= 12; ++i) {
        QString strMes;
        // The codes of the list have two digits, so 1 is looked up as "01". The description found,
        // in upper case, must itself be the name of an amount property of DEC_Z83: rewording a
        // month in the list breaks that link.
        ASSERT_TRUE(meses.booObtenerDescripcion(QString::asprintf("%02d", i), strMes));
        EXPECT_EQ(d.gestor.strTipoDato("DEC_Z83", strMes.toUpper()), "IMPORTE") << strMes.toStdString();
    }
}
