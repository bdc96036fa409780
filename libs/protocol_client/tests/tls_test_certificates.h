/*
 * Makes short-lived TLS credentials for tests. The constructor creates a self-signed authority and
 * writes its certificate, the file a client is given as its trust root. Leaf then creates a new
 * key, has the authority sign a certificate for it and returns the two paths a server needs. Both
 * kinds of certificate come from Make, where a null issuer selects the authority's form.
 */
#pragma once
// A certificate authority made in the test and leaves it signs, written as
// PEM files into a fresh temporary folder.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/testing/temp_folder.h"

namespace TestNet {

class TestCertificates {
 public:
  TestCertificates() {
    caKey_ = EVP_RSA_gen(2048);
    ca_ = Make("Test CA", caKey_, nullptr, caKey_, "");
    Write(ca_, CaFile());
  }
  ~TestCertificates() {
    X509_free(ca_);
    EVP_PKEY_free(caKey_);
  }
  std::string CaFile() const { return (folder_ / "ca.pem").string(); }

  // A leaf for `subjectAltName` ("IP:127.0.0.1,DNS:localhost"); gives the
  // certificate and key files.
  std::pair<std::string, std::string> Leaf(const std::string& name, const std::string& subjectAltName) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* leaf = Make(name, key, ca_, caKey_, subjectAltName);
    const std::string cert = (folder_ / (name + ".pem")).string();
    const std::string keyFile = (folder_ / (name + ".key")).string();
    Write(leaf, cert);
    FILE* out = std::fopen(keyFile.c_str(), "wb");
    // The null cipher writes the key unencrypted, so a server can load it without a passphrase.
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(leaf);
    EVP_PKEY_free(key);
    return {cert, keyFile};
  }

 private:
  static X509* Make(const std::string& commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, const std::string& san) {
    X509* cert = X509_new();
    // X.509 versions count from zero: 2 means v3, which the extensions below require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(++serial_));
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* subject = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : subject);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
    auto add = [&](int nid, const std::string& value) {
      X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
      // X509_add_ext stores a copy, so the extension made here must still be freed.
      X509_add_ext(cert, extension, -1);
      X509_EXTENSION_free(extension);
    };
    if (issuer) {
      add(NID_basic_constraints, "critical,CA:FALSE");
      add(NID_subject_alt_name, san);
    } else {
      add(NID_basic_constraints, "critical,CA:TRUE");
      add(NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers the fields and extensions set above.
    X509_sign(cert, issuerKey, EVP_sha256());
    return cert;
  }
  static void Write(X509* cert, const std::string& file) {
    FILE* out = std::fopen(file.c_str(), "wb");
    PEM_write_X509(out, cert);
    std::fclose(out);
  }

  // Static, so serial numbers keep rising across objects of this class in one process.
  static inline int serial_ = 0;
  const platform::test_data::TempFolder temp_{"net-tls"};
  // Must stay below temp_: members are initialised in declaration order, and this one reads
  // temp_.Path().
  const std::filesystem::path folder_ = temp_.Path();
  EVP_PKEY* caKey_ = nullptr;
  X509* ca_ = nullptr;
};

}  // namespace TestNet
