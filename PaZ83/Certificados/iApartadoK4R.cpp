/*
 * Gives the certificate sections their access to the two value records: Linea reads one payment
 * line from "PERCEPTOR", and Suma accumulates amounts into "DEC_K4R". Both go through
 * goGestorObjetos and keep their record only if that manager exists too, so a held record is the
 * sole condition their methods test. A failed construction is reported once, and later calls then
 * give zero or empty values or write nothing.
 */
#include "iApartadoK4R.h"

#include "ApoyoVentanas.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "clsgestorObjetos.h"

namespace PAZ83::ApartadosK4R {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

const QString strPERCEPTOR = QStringLiteral("PERCEPTOR");
const QString strDEC_K4R = QStringLiteral("DEC_K4R");

} // namespace

const QString strDESBORDAMIENTO = QStringLiteral("Desbordamiento");

void InformarDesbordamiento(const QString& p_strTitulo) {
    ApoyoRegistro::Informar(strDESBORDAMIENTO, p_strTitulo);
}

QString strLinea(const char* p_szPrefijo, int32_t p_lngLinea) {
    return QString::fromLatin1(p_szPrefijo) + u'_' + QString::number(p_lngLinea);
}

// ---------------------------------------------------------------------------------------------
// Linea

Linea::Linea(const Coleccion& p_Datos, const QString& p_strTitulo)
    : m_rec(ApoyoRegistro::Registro(p_Datos, strPERCEPTOR)) {
    if (!m_rec || !goGestorObjetos) {
        // Dropped even when only the manager is missing, because the readers dereference
        // goGestorObjetos whenever m_rec is set.
        m_rec.reset();
        ApoyoRegistro::Informar(ApoyoVentanas::strERR_SIN_OBJETO, p_strTitulo);
    }
}

Moneda Linea::cur(const QString& p_strPropiedad) const {
    Moneda m;
    if (m_rec) goGestorObjetos->RecuperarValor(strPERCEPTOR, p_strPropiedad, m, *m_rec);
    return m;
}

int32_t Linea::lng(const QString& p_strPropiedad) const {
    int32_t n = 0;
    if (m_rec) goGestorObjetos->RecuperarValor(strPERCEPTOR, p_strPropiedad, n, *m_rec);
    return n;
}

QString Linea::str(const QString& p_strPropiedad) const {
    QString s;
    if (m_rec) goGestorObjetos->RecuperarValor(strPERCEPTOR, p_strPropiedad, s, *m_rec);
    return s;
}

QString Linea::strClave() const {
    return T::UCase(str(QStringLiteral("CLAVE_PER")));
}

bool Linea::booDelEjercicio(int32_t p_lngEjercicio) const {
    // For a 2005 certificate, 0 and 2005 pass and 2004 does not.
    const int32_t lngDevengo = lngEjDevengo();
    return lngDevengo == 0 || lngDevengo == p_lngEjercicio;
}

bool Linea::booRendimientoTrabajo() const {
    const QString strClavePer = strClave();
    // "F" is settled here by its subkey; the other keys ignore theirs.
    if (strClavePer == u"F") return lngSubclave() == 1;
    return strClavePer == u"A" || strClavePer == u"B" || strClavePer == u"C" || strClavePer == u"E" ||
           strClavePer == u"M";
}

// ---------------------------------------------------------------------------------------------
// Suma

Suma::Suma(Coleccion& p_MK4R, const QString& p_strTitulo)
    : m_rec(ApoyoRegistro::Registro(p_MK4R, strDEC_K4R)), m_strTitulo(p_strTitulo) {
    if (!m_rec || !goGestorObjetos) {
        m_rec.reset();
        Fallo(ApoyoVentanas::strERR_SIN_OBJETO);
    }
}

Moneda Suma::Leer(const QString& p_strPropiedad) const {
    Moneda m;
    if (m_rec) goGestorObjetos->RecuperarValor(strDEC_K4R, p_strPropiedad, m, *m_rec);
    return m;
}

void Suma::Sumar(const QString& p_strPropiedad, std::initializer_list<Moneda> mas,
                 std::initializer_list<Moneda> menos) {
    if (!m_rec) return;
    // Works on a copy written back only at the end, so an overflow leaves the property unchanged.
    // With 100 stored, mas {50, 25} and menos {30} write 145. Additions run first, so they can
    // overflow even where the net result would fit.
    Moneda cur = Leer(p_strPropiedad);
    for (const Moneda m : mas)
        if (!cur.booAcumular(m)) return Fallo(strDESBORDAMIENTO);
    for (const Moneda m : menos)
        if (!cur.booDescontar(m)) return Fallo(strDESBORDAMIENTO);
    goGestorObjetos->AsignarValor(strDEC_K4R, p_strPropiedad, Variante(cur), *m_rec);
}

void Suma::Poner(const QString& p_strPropiedad, const Variante& p_Valor) {
    if (m_rec) goGestorObjetos->AsignarValor(strDEC_K4R, p_strPropiedad, p_Valor, *m_rec);
}

void Suma::Fallo(const QString& p_strDescripcion) {
    // Stays set for the object's life; later sums still run, but booFallo() keeps reporting the
    // failure.
    m_booFallo = true;
    ApoyoRegistro::Informar(p_strDescripcion, m_strTitulo);
}

} // namespace PAZ83::ApartadosK4R
