#pragma once
// A service that the whole process uses through one holder (message boxes, opening
// documents): a program or a test installs its own, otherwise the default for whether
// a user is there is in force.
#include <memory>
#include <utility>

namespace Plataforma {

template <class I, class ConUsuario, class SinUsuario> class ServicioReemplazable {
public:
    // The installed service, else the default one. Both defaults, once made, live as long
    // as the process, so a reference taken before the no-user switch changes stays valid.
    I& Actual(bool booConUsuario) {
        if (m_instalado) return *m_instalado;
        std::unique_ptr<I>& defecto = booConUsuario ? m_conUsuario : m_sinUsuario;
        if (!defecto) {
            if (booConUsuario)
                defecto = std::make_unique<ConUsuario>();
            else
                defecto = std::make_unique<SinUsuario>();
        }
        return *defecto;
    }
    // Installs servicio (empty: back to the default); returns the installed one it
    // replaces, empty when a default was in force.
    std::unique_ptr<I> Establecer(std::unique_ptr<I> servicio) {
        std::swap(m_instalado, servicio);
        return servicio;
    }

private:
    std::unique_ptr<I> m_instalado;
    std::unique_ptr<I> m_conUsuario;
    std::unique_ptr<I> m_sinUsuario;
};

// Scoped installation of a test double: in force from construction, the service it
// replaced back in force at destruction.
template <class I, class Guion, std::unique_ptr<I> (*Establecer)(std::unique_ptr<I>)> class GuionActivo {
public:
    GuionActivo() {
        auto guion = std::make_unique<Guion>();
        m_guion = guion.get();
        m_anterior = Establecer(std::move(guion));
    }
    ~GuionActivo() { Establecer(std::move(m_anterior)); }
    GuionActivo(const GuionActivo&) = delete;
    GuionActivo& operator=(const GuionActivo&) = delete;
    Guion& guion() { return *m_guion; }
    Guion* operator->() { return m_guion; }

private:
    Guion* m_guion;
    std::unique_ptr<I> m_anterior;
};

} // namespace Plataforma
