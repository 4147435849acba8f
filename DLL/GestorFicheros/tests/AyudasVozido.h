#pragma once
// Small builders for the record format tests.
#include "ClsCampo.h"
#include "Coleccion.h"
#include "Dialogos.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace ZJTestVozido {

// The columns of a definition line split at "|", trimmed, padded to 14.
inline Plataforma::Coleccion Columnas(const QString& strLinea) {
    Plataforma::Coleccion col;
    for (const QString& s : strLinea.split(u'|'))
        col.booAgregar(Plataforma::Variante(s.trimmed()));
    while (col.Count() < 14)
        col.booAgregar(Plataforma::Variante(QString()));
    return col;
}

// A field read from a definition line ("F|counter|name|type|length|blind|def|desc|obl|obj|prop|vis"),
// positioned at lngInicio outside any group.
inline std::shared_ptr<ZJ05_VOZIDO::ClsCampo> Campo(const QString& strLinea, int32_t lngInicio = 1) {
    auto c = std::make_shared<ZJ05_VOZIDO::ClsCampo>();
    c->AsignarPropiedades(Columnas(strLinea), false);
    int32_t p = lngInicio;
    c->booAgregar_LngIni_Campos(false, p, 0);
    return c;
}

// A field of the given type and length, positioned at lngInicio.
inline std::shared_ptr<ZJ05_VOZIDO::ClsCampo> CampoTipo(const QString& strTipo, int intLong,
                                                        int32_t lngInicio = 1,
                                                        const QString& strNombre = QStringLiteral("CAMPO")) {
    return Campo(QStringLiteral("F|0|%1|%2|%3").arg(strNombre, strTipo).arg(intLong), lngInicio);
}

// A collection of texts.
inline Plataforma::Coleccion Textos(const QStringList& textos) {
    Plataforma::Coleccion col;
    for (const QString& s : textos)
        col.booAgregar(Plataforma::Variante(s));
    return col;
}

inline QString Texto(const Plataforma::Coleccion& col, int32_t i) {
    return col.Item(i).strValor();
}
inline QString Texto(const Plataforma::Coleccion& col, const QString& strClave) {
    return col.Item(strClave).strValor();
}

// Texts of the boxes shown, in order.
inline QStringList TextosCajas(const Plataforma::DialogosGuion& g) {
    QStringList l;
    for (const auto& c : g.cajas)
        l << c.strTexto;
    return l;
}
inline QStringList TitulosCajas(const Plataforma::DialogosGuion& g) {
    QStringList l;
    for (const auto& c : g.cajas)
        l << c.strTitulo;
    return l;
}

} // namespace ZJTestVozido

#include "CodePage.h"
#include "clsProcesadorFicheros.h"

#include <QFile>
#include <QTemporaryDir>

namespace ZJTestVozido {

// Writes a definition text (as CP1252 bytes) into a temporary folder and loads it.
inline bool Cargar(ZJ05_VOZIDO::clsProcesadorFicheros& p, const QString& strTexto, QTemporaryDir& dir,
                   const QString& strNombre = QStringLiteral("DEF.TXT")) {
    const QString strRuta = dir.filePath(strNombre);
    QFile f(strRuta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    f.write(Plataforma::bytAAnsi(strTexto));
    f.close();
    return p.booFormatos_Cargar(strRuta);
}

inline QString FicheroPrueba(const QString& strNombre) {
    return QStringLiteral(ZJ_TEST_DATA) + u'/' + strNombre;
}

} // namespace ZJTestVozido
