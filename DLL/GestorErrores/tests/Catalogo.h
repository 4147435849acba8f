#pragma once
// A small error catalogue in a temporary database, shared by the tests of this library.
#include "BDPrueba.h"
#include "clsGestorErrores.h"

#include <QDir>
#include <QTemporaryDir>

namespace PruebaErrores {

inline QStringList EsquemaLibre() {
    // No constraints: the tests store what the real schema would refuse.
    return {
        QStringLiteral("CREATE TABLE LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN)"),
        QStringLiteral("CREATE TABLE MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN)"),
        QStringLiteral("CREATE TABLE OBJETOS (OBJETO COLLATE NOCASE, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO)")};
}

// Errors of every type, two objects whose master order is the reverse of their names, an object
// without fields and one whose name holds a quote.
inline QStringList CatalogoBase() {
    QStringList s = EsquemaLibre();
    s << QStringLiteral("INSERT INTO LISTA_ERRORES VALUES "
                        "(1, 'Dato obligatorio', 'Derrigorrezko datua', 'GRAVE', 10),"
                        "(2, 'NIF incorrecto', 'IFZ okerra', 'GRAVE', 20),"
                        "(3, 'Aviso tres', 'Hiru oharra', 'AVISO', 3),"
                        "(5, 'Grave cinco', 'Bost larria', 'GRAVE', 5),"
                        "(6, 'Grave en minúsculas', 'Larria minuskulaz', 'grave', 6),"
                        "(7, 'Informativo', 'Informazioa', 'MENSAJE', 7),"
                        "(8, 'Aviso en minúsculas', 'Oharra minuskulaz', 'aviso', 8),"
                        "(-5, 'Negativo', 'Negatiboa', 'GRAVE', 1)")
      << QStringLiteral("INSERT INTO MAESTRO_OBJETOS VALUES "
                        "('RETENEDOR', 'Retenedor', 'Atxikitzailea', 2),"
                        "('PERCEPTOR', 'Perceptor', 'Hartzailea', 1),"
                        "('O''BRIEN', 'Con comilla', 'Komatxoarekin', 3),"
                        "('VACIO', 'Sin campos', 'Eremurik gabe', 4)")
      << QStringLiteral("INSERT INTO OBJETOS VALUES "
                        "('RETENEDOR', 2, 'NOMBRE', 'Nombre', 'Izena', 'STR'),"
                        "('RETENEDOR', 1, 'NIF', 'NIF del retenedor', 'Atxikitzailearen IFZa', 'STR'),"
                        "('RETENEDOR', 10000, 'ALTO', 'Campo alto', 'Eremu altua', 'STR'),"
                        "('PERCEPTOR', 1, 'NIF', 'NIF del perceptor', 'Hartzailearen IFZa', 'STR'),"
                        "('PERCEPTOR', 2, 'CLAVE', 'Clave', 'Gakoa', 'STR'),"
                        "('PERCEPTOR', 3, 'IMPORTE', 'Importe', 'Zenbatekoa', 'CUR'),"
                        "('O''BRIEN', 1, 'CAMPO', 'Campo', 'Eremua', 'STR')");
    return s;
}

// A catalogue in a database of its own, configured as the main program does.
class Catalogo {
public:
    explicit Catalogo(const QStringList& sentencias = CatalogoBase()) {
        strRuta = dir.filePath(QStringLiteral("Definiciones.mdb"));
        PruebaBD::Ejecutar(strRuta, sentencias);
        objGestor = ZJ05_GESERR::clsGestorErrores::Nuevo();
        objGestor->strTablaErrores(QStringLiteral("LISTA_ERRORES"));
        objGestor->strTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
        objGestor->strTablaObjetos(QStringLiteral("OBJETOS"));
        objGestor->strBDL(strRuta);
    }
    QTemporaryDir dir;
    QString strRuta;
    std::shared_ptr<ZJ05_GESERR::clsGestorErrores> objGestor;
};

} // namespace PruebaErrores
