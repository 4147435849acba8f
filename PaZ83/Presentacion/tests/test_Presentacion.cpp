// The submission run: the selection check, the data file of a collective and of an individual
// run, the parameter and marks files handed to the print module, its result and the stamp, the
// run files kept, and the run's refusals.
#include "ApoyoPresentacion.h"

using namespace ApoyoPresentacion;

namespace {

class Presentacion : public PruebaPresentacion {
protected:
    // Two withholders of one recipient each, and the submitter.
    void DosDeclarantes() {
        GrabarPresentador();
        GrabarDeclarante(U("A48000004"), U("ARRIBA S.A."));
        GrabarDeclarante(U("B12345674"), U("BEHEAN S.L."));
        GrabarLinea(U("A48000004"), Nif(22222222), U("ARANA URIBE JON"));
        GrabarLinea(U("B12345674"), Nif(33333333), U("BILBAO GOIKOA ANE"));
    }
};

TEST_F(Presentacion, LaSeleccionSeComprueba) {
    struct Caso {
        int intFilas;
        const char* tipo;
        const char* idioma;
        std::vector<std::pair<const char*, int>> mensajes; // ("VAL", n) expected, in order
    };
    const std::vector<Caso> casos = {
        {0, "P", "C", {{"VAL", 7}}},  {0, "I", "C", {{"VAL", 7}}}, {100, "I", "C", {}},
        {101, "I", "C", {{"VAL", 8}}}, {101, "P", "C", {}},         {0, "I", "E", {{"VAL", 7}}},
        {101, "I", "E", {{"VAL", 8}}}, {1, "I", "X", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.intFilas) + c.tipo + c.idioma);
        QStringList nifs;
        for (int i = 0; i < c.intFilas; ++i)
            nifs << Nif(i + 1);
        Coleccion filas = Filas(nifs);
        Coleccion errores;
        errores.booAgregar(Variante(U("anterior")));
        QString strTipo = U(c.tipo);
        presentacion.strIdioma = U(c.idioma);
        EXPECT_EQ(presentacion.booValidarSeleccion(filas, strTipo, errores), c.mensajes.empty());
        QStringList esperados = {U("anterior")};
        for (const auto& [grupo, n] : c.mensajes)
            esperados << PAZ83::ObtenerMensaje(U(grupo), n, U(c.idioma));
        QStringList vistos;
        for (const Variante& v : errores)
            vistos << v.strCStr();
        EXPECT_EQ(vistos, esperados);
    }
    // The Basque texts are not the Spanish ones.
    EXPECT_NE(PAZ83::ObtenerMensaje("VAL", 8, "E"), PAZ83::ObtenerMensaje("VAL", 8, "C"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Presentacion, ColectivaDeDosDeclarantes) {
    DosDeclarantes();
    Gestor();
    ResponderImpresion();
    bool booRefresh = false;
    EXPECT_TRUE(Ejecutar("P", Filas({U("A48000004"), U("B12345674")}), &booRefresh))
        << Cajas().join(u'\n').toStdString() << gruposArbol.join(u'\n').toStdString();
    EXPECT_TRUE(booRefresh);
    EXPECT_TRUE(Cajas().isEmpty());
    const VistoPorModulo v = Visto();
    ASSERT_TRUE(v.booEjecutado);
    const QByteArray datos = Guardado("QVSDAT.TXT");
    EXPECT_EQ(v.bytDatos, datos);
    const QList<QByteArray> lineas = datos.split('\n');
    QByteArray tipos;
    for (const QByteArray& l : lineas)
        if (!l.isEmpty()) tipos += l.left(1);
    EXPECT_EQ(tipos, "06182182");
    EXPECT_EQ(Sello(U("A48000004")).section(u'|', 2), U("P"));
}

} // namespace
